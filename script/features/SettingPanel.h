#pragma once

// Stand-in for the settings panel of the level screen: it only counts how often it was collapsed.
class SettingPanel {
public:
    void collapseSetting() { ++collapses; }
    int collapses = 0;
};
