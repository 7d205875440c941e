/*
 * Turns a JSON script into answers on a running TestServer. Each route's JSON becomes one Reply or
 * a list of them, which is then handed to the server as a standing answer or a queue. An archive
 * can also be published, which sets two routes at once: the archive's bytes and the offer that
 * points to them. Errors travel back as a false or empty result with the reason in an optional
 * string, and routes set before an error stay set.
 */
#include "tools/testserver/ServerScript.h"

#include "platform/services/Crypto.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace testserver {
namespace {

// Callers may pass a null error when they do not need the reason. The constant false lets a check
// report and return in one statement.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// An absolute name, or an empty baseDir, leaves the name as it is. Otherwise "a.json" with baseDir
// "scripts" gives "scripts/a.json".
std::string resolved(const std::string& name, const std::string& baseDir) {
    const std::filesystem::path path(name);
    return path.is_absolute() || baseDir.empty() ? name : (std::filesystem::path(baseDir) / path).string();
}

// Binary mode keeps the bytes exact, which the digest in offerPackage depends on. A file that
// cannot be opened gives nullopt, while an empty file gives an empty string.
std::optional<std::string> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::optional<Reply::Ending> endingNamed(const std::string& name) {
    if (name == "answer") return Reply::Ending::Answer;
    if (name == "drop") return Reply::Ending::Drop;
    if (name == "hang") return Reply::Ending::Hang;
    if (name == "cut") return Reply::Ending::Cut;
    return std::nullopt;
}

std::optional<Reply> refuse(std::string* error, const std::string& why) {
    fail(error, why);
    return std::nullopt;
}

}  // namespace

std::optional<Reply> replyFromJson(const nlohmann::json& value, const std::string& baseDir, std::string* error) {
    if (!value.is_object()) return refuse(error, "an answer must be an object");
    Reply reply;
    // Handled before the other keys because redirect() replaces the whole Reply. A later "status"
    // can then change the 302, and "headers" adds to the Location header instead of losing it.
    if (value.contains("location")) {
        if (!value["location"].is_string()) return refuse(error, "\"location\" must be a text");
        reply = Reply::redirect(value["location"].get<std::string>());
    }
    if (value.contains("status")) {
        if (!value["status"].is_number_integer()) return refuse(error, "\"status\" must be a whole number");
        reply.status = value["status"].get<int>();
    }
    if (value.contains("body")) {
        // A JSON text is used without its quotes and anything else is serialised, so "ok" sends ok
        // and {"a": 1} sends {"a":1}.
        reply.body = value["body"].is_string() ? value["body"].get<std::string>() : value["body"].dump();
    }
    if (value.contains("file")) {
        if (!value["file"].is_string()) return refuse(error, "\"file\" must be a file name");
        const std::string path = resolved(value["file"].get<std::string>(), baseDir);
        const auto bytes = readBytes(path);
        if (!bytes) return refuse(error, "cannot read " + path);
        // Read after "body", so the file wins when both are given.
        reply.body = *bytes;
    }
    if (value.contains("delay")) {
        if (!value["delay"].is_number()) return refuse(error, "\"delay\" must be a number");
        reply.delaySeconds = value["delay"].get<double>();
    }
    if (value.contains("end")) {
        // A value that is not a text takes the same path as an unknown name and is refused.
        const auto ending = value["end"].is_string() ? endingNamed(value["end"].get<std::string>()) : std::nullopt;
        if (!ending) return refuse(error, "\"end\" must be answer, drop, hang or cut");
        reply.ending = *ending;
    }
    if (value.contains("length")) reply.sendLength = value["length"].is_boolean() && value["length"].get<bool>();
    if (value.contains("headers") && value["headers"].is_object()) {
        for (const auto& [name, text] : value["headers"].items()) {
            // Entries whose value is not a text are skipped without an error.
            if (text.is_string()) reply.headers.emplace_back(name, text.get<std::string>());
        }
    }
    return reply;
}

bool applyScript(TestServer& server, const nlohmann::json& script, const std::string& baseDir, std::string* error) {
    if (!script.is_object()) return fail(error, "the script must be a JSON object");
    if (script.contains("routes")) {
        if (!script["routes"].is_object()) return fail(error, "\"routes\" must be an object");
        for (const auto& [path, answers] : script["routes"].items()) {
            std::string why;
            if (answers.is_array()) {
                // The list is collected in full first, so one bad entry keeps the whole list out
                // of the queue.
                std::vector<Reply> replies;
                for (const auto& one : answers) {
                    auto reply = replyFromJson(one, baseDir, &why);
                    // The path is put in front of the reason, as in "/report: an answer must be an
                    // object".
                    if (!reply) return fail(error, path + ": " + why);
                    replies.push_back(std::move(*reply));
                }
                server.queue(path, std::move(replies));
            } else {
                auto reply = replyFromJson(answers, baseDir, &why);
                if (!reply) return fail(error, path + ": " + why);
                server.answer(path, std::move(*reply));
            }
        }
    }
    if (script.contains("offer")) {
        if (!script["offer"].is_string()) return fail(error, "\"offer\" must be a file name");
        // Runs after the routes, so it replaces a standing answer the script gave for the offer
        // path. Answers queued there still go first.
        return offerPackage(server, resolved(script["offer"].get<std::string>(), baseDir), error);
    }
    return true;
}

bool offerPackage(TestServer& server, const std::string& archivePath, std::string* error) {
    // The file is read once, and the same bytes are served and hashed. Changing the archive later
    // has no effect until it is offered again.
    const auto bytes = readBytes(archivePath);
    if (!bytes) return fail(error, "cannot read " + archivePath);
    // Only the last path component is used, so "out/levels.zip" is served at
    // "/packages/levels.zip".
    const std::string name = std::filesystem::path(archivePath).filename().string();
    const std::string path = "/packages/" + name;
    // Set before the offer, so the URL already works when a client first learns of it.
    server.answer(path, Reply::text(*bytes));
    const nlohmann::json offer = {{"IsAvailable", true},
                                  {"Md5", platform::Crypto::md5Hex(*bytes)},
                                  {"Url", server.url(path)},
                                  {"Compressed", true},
                                  {"Stracy", name}};
    server.answer(TestServer::PACKAGE_OFFER, Reply::text(offer.dump()));
    return true;
}

}  // namespace testserver
