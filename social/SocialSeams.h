#pragma once

// Fills the seams that the screens below the social layer leave for it: the title's log-in and
// log-out, the level scene's player id and best-score upload, the rank strip the map makes and the
// level dialogs borrow, and the map's friends and photo.
class SocialSeams {
public:
    static void install();
};
