#pragma once

// What the level's dialogs tell the world map, which sits above them: the map scene installs
// itself here once it is built and stays for the run. Before that there is no map to tell.
class MapHost {
public:
    // Save key: the level whose reveal the map still owes at its next entry, or false.
    static constexpr const char* FORCE_QUIT_MARK = "forceQuitGame";

    virtual ~MapHost() = default;

    // A win of `level`: a cloud opens at the next map entry when it was a cloud boundary and the
    // highest opened level.
    virtual void checkCloudButtonLevel(int level) = 0;
    // A win of `level`: the map reveals the next level at its next entry when `level` was the
    // highest opened one.
    virtual void setOpenNextLevelState(int level) = 0;
    // The level the next map entry centres on and reveals; with isShowPlayDialog the entry ends
    // by opening its start dialog.
    virtual void playNextLevel(int level, bool isShowPlayDialog) = 0;

    // The installed map, or null before the map is built.
    static MapHost* installed() { return host(); }
    static void install(MapHost* map) { host() = map; }

private:
    static MapHost*& host() {
        static MapHost* map = nullptr;
        return map;
    }
};
