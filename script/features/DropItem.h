#pragma once

// One target slot of the head-up display. Stand-in for the drawn slot: it keeps the numbers and
// what the slot shows (its label's number, or the full icon once nothing is wanted).
class DropItem {
public:
    int id = 0;
    int count = 0;       // units still wanted
    int totalCount = 0;  // the number shown
    bool isDrop = false;
    bool visible = false;

    void setItem(int itemId, int itemCount);
    void setType(const char* type);
    void setCount(int n);
    void updateLabel(bool animate, bool countDown);

    bool showsFullIcon() const { return count == 0; }
    int shownNumber() const { return shown_; }
    int labelAnimations() const { return animations_; }

private:
    int shown_ = 0;
    int animations_ = 0;
};
