// Answers of the strategy server: the advert policy and the package offer.
#include "FuzzSupport.h"

#include "script/online/AdUtil.h"
#include "script/online/PackageOffer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string body(fuzz::bytesOf(data, size));
    AdUtil::reset();
    AdUtil::applyAnswer(body);
    if (const auto offer = PackageOffer::read(body))
        offer->isWithdrawal();
    return 0;
}
