#pragma once

// Codes, event names and the time-outs the social layer passes along.
namespace SocialConst {

// The simulated log-in's failure reason when the test answers give none.
inline constexpr int ERROR_NETWORKTIMEOUT = 1;
// Runs the simulated log-in's answer.
inline constexpr const char* TEST_EVENT_EXECUTELOGIN = "TEST_EVENT_EXECUTELOGIN";
// Carries one picture answer to the picture handler, one timer each.
inline constexpr const char* CREATE_ICON_EVENT = "createfacebookicon";
inline constexpr double ICON_EVENT_DELAY = 0.0001;

// Handed to the host's log-in; what it means is the host's.
inline constexpr int TIME_FOR_LOGIN = 1;

// Every request and every answer of the back end fails with this.
inline constexpr int REQUEST_FAILED = -1;

}  // namespace SocialConst
