#pragma once

#include "script/features/OfferDialog.h"

#include <optional>
#include <string>

// The offer to go on after a gingerbread piece reached the top of its column. While it is open
// the mascot shows the gingerbread that escaped.
class BuyGingerDialog : public OfferDialog {
public:
    explicit BuyGingerDialog(const Level& level);

    // With the escaped gingerbread's animation the mascot takes its look; a reopening after the
    // coin shop gives none and leaves the mascot as it is.
    bool show(const std::optional<std::string>& gingerName);
    void close() override;
    void failByGinger();

protected:
    int price() const override;
    void buy() override;

private:
    bool buySuccess_ = false;
};
