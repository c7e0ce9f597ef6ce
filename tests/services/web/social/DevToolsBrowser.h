/*
 * Runs Chromium as a child process and turns method calls into JSON commands and their answers.
 * The constructor starts the process, waits for the port file in its profile folder, looks up the
 * page and opens that page's websocket; a failure on the way throws. After that the commands go
 * through `Call`, which blocks until its own answer arrives, so one object belongs to one thread.
 * `Navigate` and `Press` do not wait for the page they lead to: follow them with `WaitForPage`
 * before reading from it.
 */
#pragma once

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/TempDirectory.h"

extern char** environ;

namespace qv::web::test {

// Headless Chromium driven over its DevTools protocol: navigate, run a line of script in the page as a person's
// hands would (fill a field, press a button), wait for a page, take a screenshot. The pages themselves run no
// script; the protocol's evaluation is the test's, not theirs.
class DevToolsBrowser {
public:
    static constexpr std::chrono::seconds kStartTimeout{60};

    static bool Available() { return std::filesystem::exists("/usr/bin/chromium"); }

    DevToolsBrowser() {
        const std::string profile = "--user-data-dir=" + profile_.Path().string();
        // Port 0 lets Chromium choose a free port, which `DevToolsPort` then reads from the
        // profile folder. Several browsers can thus run side by side, each with its own profile.
        std::vector<std::string> arguments = {"/usr/bin/chromium",
                                              "--headless=new",
                                              "--no-sandbox",
                                              "--disable-gpu",
                                              "--no-first-run",
                                              "--no-default-browser-check",
                                              "--disable-extensions",
                                              "--window-size=720,900",
                                              "--remote-debugging-port=0",
                                              profile,
                                              "about:blank"};
        std::vector<char*> argv;
        // The pointers lead into the strings of `arguments`, so that vector must stay unchanged
        // until the spawn; the null pointer ends the list.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, (profile_.Path() / "chromium.log").c_str(), O_WRONLY | O_CREAT,
                                         0644);
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) throw std::runtime_error("chromium cannot be started");
        Connect(DevToolsPort());
    }
    // The wait after SIGTERM reaps the child and, as members are destroyed after this body, ends
    // Chromium before its profile folder goes. The check on `pid_` matters because `kill` with 0
    // would signal the test's own process group.
    ~DevToolsBrowser() {
        socket_.reset();
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    DevToolsBrowser(const DevToolsBrowser&) = delete;
    DevToolsBrowser& operator=(const DevToolsBrowser&) = delete;

    nlohmann::json Call(const std::string& method, nlohmann::json parameters = nlohmann::json::object()) {
        const int id = ++lastId_;
        socket_->write(
            boost::asio::buffer(nlohmann::json{{"id", id}, {"method", method}, {"params", parameters}}.dump()));
        for (;;) {
            boost::beast::flat_buffer buffer;
            socket_->read(buffer);
            const nlohmann::json message = nlohmann::json::parse(boost::beast::buffers_to_string(buffer.data()));
            if (!message.contains("id") || message["id"] != id) continue;  // an event
            if (message.contains("error")) throw std::runtime_error(method + ": " + message["error"].dump());
            return message["result"];
        }
    }
    // The value of a script expression in the page.
    nlohmann::json Evaluate(const std::string& expression) {
        // By value, since objects and arrays would otherwise come back as handles. A promise is
        // awaited, so a script can wait for something in the page. A script with no value, such as
        // a `click()`, gives null.
        const nlohmann::json result =
            Call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
        if (result.contains("exceptionDetails")) throw std::runtime_error("script failed: " + expression);
        return result["result"].value("value", nlohmann::json());
    }
    void Navigate(const std::string& url) { Call("Page.navigate", {{"url", url}}); }
    // Waits until the page at an address starting with `prefix` has loaded; false after `seconds`.
    bool WaitForPage(const std::string& prefix, int seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            try {
                // Address and state are asked in one script so that both describe the same
                // document. A page that already matches ends the wait at once.
                const nlohmann::json state = Evaluate("[location.href, document.readyState]");
                if (state.is_array() && std::string(state[0]).starts_with(prefix) && state[1] == "complete")
                    return true;
            } catch (const std::runtime_error&) {
                // Between two pages there is no document to ask.
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    void Type(const std::string& field, const std::string& text) {
        // Dumping the text as JSON makes it a quoted script literal, so quotes and line breaks in
        // it cannot end the string early. `field` goes in bare and must be a plain name. If no
        // such field exists, the script fails and `Evaluate` throws.
        Evaluate("document.querySelector('[name=" + field + "]').value = " + nlohmann::json(text).dump());
    }
    void Press(const std::string& selector) {
        Evaluate("document.querySelector(" + nlohmann::json(selector).dump() + ").click()");
    }
    std::string Text() { return Evaluate("document.body.innerText"); }
    // Picks a file in the page's file field, as the file chooser would.
    void ChooseFile(const std::string& selector, const std::filesystem::path& file) {
        // Page script may not put a path into a file field, so this goes through the protocol's
        // DOM commands. Node ids belong to the current document and are looked up anew on each
        // call.
        const int root = Call("DOM.getDocument")["root"]["nodeId"];
        const int node = Call("DOM.querySelector", {{"nodeId", root}, {"selector", selector}})["nodeId"];
        Call("DOM.setFileInputFiles", {{"nodeId", node}, {"files", {file.string()}}});
    }
    void Screenshot(const std::filesystem::path& file) {
        const std::string data =
            Call("Page.captureScreenshot", {{"format", "png"}, {"captureBeyondViewport", true}})["data"];
        // Base64 turns 4 characters into at most 3 bytes, so a buffer as long as the text is big
        // enough: 400 characters leave at most 300 bytes after the resize.
        std::string bytes(data.size(), '\0');
        std::size_t length = boost::beast::detail::base64::decode(bytes.data(), data.data(), data.size()).first;
        bytes.resize(length);
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    int DevToolsPort() {
        const std::filesystem::path file = profile_.Path() / "DevToolsActivePort";
        const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream input(file);
            int port = 0;
            if (input >> port && port > 0) return port;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        throw std::runtime_error("chromium did not open its DevTools port");
    }
    // The first page's own socket, so commands need no session.
    void Connect(int port) {
        httplib::Client client("127.0.0.1", port);
        const httplib::Result list = client.Get("/json/list");
        if (!list) throw std::runtime_error("chromium lists no targets");
        std::string path;
        for (const nlohmann::json& target : nlohmann::json::parse(list->body)) {
            if (target["type"] == "page") path = target["webSocketDebuggerUrl"];
        }
        if (path.empty()) throw std::runtime_error("chromium has no page");
        path = path.substr(path.find("/devtools/"));
        socket_.emplace(io_);
        boost::asio::ip::tcp::resolver resolver(io_);
        boost::asio::connect(socket_->next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
        socket_->handshake("127.0.0.1:" + std::to_string(port), path);
        // 64 MiB, above Beast's default limit of 16 MiB: a screenshot arrives as one base64
        // message.
        socket_->read_message_max(64u << 20);
        Call("Page.enable");
    }

    // Declared first and so destroyed last; likewise `io_` stands before `socket_`, which must not
    // outlive it.
    const qv::test::TempDirectory profile_;
    pid_t pid_ = 0;
    boost::asio::io_context io_;
    std::optional<boost::beast::websocket::stream<boost::asio::ip::tcp::socket>> socket_;
    int lastId_ = 0;
};

}  // namespace qv::web::test
