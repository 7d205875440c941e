#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tutorial file "tutorial.json" and the files its "import" list names: the order in which the
// tutorials are played ("stepchain") and per tutorial its start and complete triggers and action
// lists. Packaged data that a content package may replace, so it is bounded and checked whole when
// it is read: a bad file is a ScriptError that names the file and the entry. An action of a kind
// the game does not know is dropped (and logged) as the tutorial would skip it.
class TutorialFile {
public:
    static constexpr const char* FILE_NAME = "tutorial.json";
    static constexpr std::size_t MAX_FILE_SIZE = 256 * 1024;
    static constexpr int MAX_DEPTH = 8;
    static constexpr std::size_t MAX_IMPORTS = 16;
    static constexpr std::size_t MAX_NAME_LENGTH = 100;
    static constexpr std::size_t MAX_TEXT_LENGTH = 500;
    static constexpr std::size_t MAX_TUTORIALS = 1000;
    static constexpr std::size_t MAX_ACTIONS = 100;
    static constexpr std::size_t MAX_CELLS = 100;
    static constexpr int MAX_CELL = 10000;
    static constexpr int MAX_LEVEL = 100000;
    static constexpr double MAX_SECONDS = 3600;

    // The events a trigger may name.
    static const std::array<std::string_view, 7>& eventNames();

    struct Trigger {
        std::optional<std::string> event;
        std::optional<int> level;
        double timeout = 0;
        std::optional<std::string> dialogname;
        std::optional<std::string> buttonname;
        std::optional<int> chessindex;
        std::optional<std::array<int, 2>> chess;
    };

    // One action: its kind and its own fields, already checked for that kind, so the readers
    // below only meet fields of the right form.
    struct Action {
        std::string kind;
        nlohmann::json fields;

        std::string text(const char* key) const;
        std::optional<std::string> optionalText(const char* key) const;
        std::vector<int> cells(const char* key) const;
        double number(const char* key, double absent = 0) const;
        bool flag(const char* key, bool absent = false) const;
        bool has(const char* key) const { return fields.contains(key); }
        // A placement field: its "type" and "value" (0 when absent).
        std::pair<std::string, double> placement(const char* key) const;
    };
    using Actions = std::vector<Action>;
    using ActionsPtr = std::shared_ptr<const Actions>;

    // A tutorial's entry; a part it lacks leaves the engine's earlier value in place.
    struct Entry {
        std::optional<Trigger> StartTrigger;
        ActionsPtr StartAction;
        std::optional<Trigger> CompleteTrigger;
        ActionsPtr CompleteAction;
    };

    struct Content {
        std::vector<std::string> stepchain;
        std::map<std::string, Entry, std::less<>> tutorials;

        const Entry* entry(std::string_view name) const;
    };

    // Finds a file by its bare name; none when there is no such file.
    using Reader = std::function<std::optional<std::string>(const std::string& name)>;

    // Reads "tutorial.json" and its imports through the reader, merges them and checks the result.
    static Content read(const Reader& reader);
    // The same from the main file's text.
    static Content parse(std::string_view text, const Reader& reader);

    // A bare file name: letters, digits, '_', '-' and '.', not starting with '.'; no folders.
    static bool isBareFileName(std::string_view name);
};
