#pragma once

#include "tools/testserver/TestServer.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The test server's answers written as JSON, for running it by hand:
//   {"routes": {"/getadconf": {"body": {"fullScreenShow": false}},
//               "/report": [{"status": 500}, {"end": "drop"}]},
//    "offer": "levels.zip"}
// A route given an object answers it every time; a list is answered once each, in order, and the
// route's default answers after that. An answer has "status" (200), "body" (text as it is, any other
// value as JSON text), "file" (its bytes are the body), "delay" (seconds), "end" ("answer", "drop",
// "hang", "cut"), "location" (a redirect, status 302 unless given), "headers" (an object of texts)
// and "length" (false sends no length). Relative file names are taken from baseDir.
namespace testserver {

std::optional<Reply> replyFromJson(const nlohmann::json& value, const std::string& baseDir, std::string* error);

bool applyScript(TestServer& server, const nlohmann::json& script, const std::string& baseDir, std::string* error);

// Offers the archive as the content package: the offer path answers with its digest and its URL
// under "/packages/", which serves the file's bytes.
bool offerPackage(TestServer& server, const std::string& archivePath, std::string* error);

}  // namespace testserver
