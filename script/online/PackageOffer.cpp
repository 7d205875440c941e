#include "script/online/PackageOffer.h"

#include "platform/services/Json.h"

#include <algorithm>
#include <cctype>

namespace {

std::optional<std::string> textMember(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

bool boolMember(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<PackageOffer> PackageOffer::read(std::string_view body) {
    const auto answer = platform::parseJson(body);
    if (!answer || !answer->is_object()) return std::nullopt;
    PackageOffer offer;
    offer.isAvailable = boolMember(*answer, "IsAvailable");
    offer.md5 = textMember(*answer, "Md5");
    offer.url = textMember(*answer, "Url");
    if (offer.url && offer.url->size() > MAX_URL_LENGTH) offer.url.reset();
    offer.compressed = boolMember(*answer, "Compressed");
    if (const auto found = answer->find("Stracy"); found != answer->end()) offer.stracy = *found;
    return offer;
}

std::optional<std::string> PackageOffer::digest() const {
    if (!md5 || md5->size() != 32 || !std::all_of(md5->begin(), md5->end(), [](unsigned char c) {
            return std::isxdigit(c) != 0;
        })) {
        return std::nullopt;
    }
    return lowercase(*md5);
}

bool PackageOffer::hasWebUrl() const {
    if (!url) return false;
    const std::string start = lowercase(url->substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}
