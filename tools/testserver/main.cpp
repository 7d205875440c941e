// vemko-testserver: the game's three servers on this machine, for development.
#include "tools/testserver/ServerScript.h"
#include "tools/testserver/TestServer.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The port the shipped tuning file names for all three servers.
constexpr int DEFAULT_PORT = 8642;
// Limit in bytes for the body part of a printed request.
constexpr std::size_t SHOWN_BODY = 400;

int usage() {
    std::cerr << "usage: vemko-testserver [--port N] [--script FILE.json] [--offer ARCHIVE.zip] [--quiet]\n"
                 "  --port N     listen on 127.0.0.1:N (default " << DEFAULT_PORT << ", 0 picks a free port)\n"
                 "  --script F   answers to give, as JSON (see tools/testserver/ServerScript.h)\n"
                 "  --offer A    offer the zip archive A as the content package\n"
                 "  --quiet      do not print the requests\n";
    return 2;
}

// Prints the decoded "request" form field when there is one and the raw body otherwise. As the
// server's observer it runs on the serving thread, while main waits for a signal.
void show(const testserver::Request& request) {
    std::string body = request.formValue("request").value_or(request.body);
    // The cut applies after decoding: 401 bytes print as the first 400 and "...".
    if (body.size() > SHOWN_BODY) body = body.substr(0, SHOWN_BODY) + "...";
    std::cout << request.method << " " << request.target << (body.empty() ? "" : " " + body) << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    int port = DEFAULT_PORT;
    std::string scriptFile;
    std::string offer;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value matches no branch and ends in usage.
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--script" && hasValue) {
            scriptFile = argv[++i];
        } else if (arg == "--offer" && hasValue) {
            offer = argv[++i];
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            return usage();
        }
    }
    if (port < 0 || port > 65535) return usage();

    // Blocked before the server's thread starts, so only the wait below takes them.
    sigset_t stops;
    // This set serves twice, for blocking the signals and for waiting on them. New threads inherit
    // the mask, so neither signal interrupts the serving thread.
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    try {
        testserver::TestServer server(port);
        std::string error;
        if (!scriptFile.empty()) {
            std::ifstream in(scriptFile);
            // With exceptions off, broken JSON gives a discarded value, which applyScript refuses
            // because it is not an object.
            const auto script = nlohmann::json::parse(in, nullptr, false);
            // File names in the script are relative to the script's own directory, while the
            // --offer path is used as given.
            const std::string base = std::filesystem::path(scriptFile).parent_path().string();
            if (!in || !testserver::applyScript(server, script, base, &error)) {
                std::cerr << "vemko-testserver: " << scriptFile << ": " << (error.empty() ? "not JSON" : error) << "\n";
                return 2;
            }
        }
        // Comes after the script, so an archive named on the command line replaces the script's
        // offer.
        if (!offer.empty() && !testserver::offerPackage(server, offer, &error)) {
            std::cerr << "vemko-testserver: " << error << "\n";
            return 2;
        }
        if (!quiet) server.setObserver(show);
        // Printed once script and offer are in place, so a program waiting for this line can rely
        // on the answers.
        std::cout << "vemko-testserver listening on " << server.host() << std::endl;
        int signal = 0;
        // Sleeps until SIGINT or SIGTERM. Leaving the try block then destroys the server, which
        // stops and joins its thread.
        sigwait(&stops, &signal);
    } catch (const std::exception& e) {
        std::cerr << "vemko-testserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
