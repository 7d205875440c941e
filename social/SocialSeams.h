#pragma once

// Fills the seams that the screens below the social layer leave for it: the title's log-in and
// log-out, the level scene's player id and best-score upload, and the rank strip the map makes and
// the level dialogs borrow.
class SocialSeams {
public:
    static void install();
};
