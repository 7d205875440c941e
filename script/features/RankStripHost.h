#pragma once

#include "platform/core/Node.h"

#include <memory>

// The rank strip of the social layer, which sits above the level's dialogs and the map: the map
// makes it when it is built, and the level start, complete and failed dialogs borrow it. Each takes
// it off wherever it is when its own show begins, shows it for its level once the show has ended and
// moves it out once its hide has ended. The social layer installs the strip; until then there is none.
class RankStripHost {
public:
    virtual ~RankStripHost() = default;

    // The installed strip, else the stand-in that shows nothing.
    static RankStripHost& instance();
    // Null puts the stand-in back.
    static void install(std::shared_ptr<RankStripHost> strip);

    // Makes the strip from the map's layout; once.
    virtual void create() = 0;
    virtual void detach() = 0;
    virtual void show(const platform::NodePtr& dialog, int level) = 0;
    virtual void moveOut() = 0;
};
