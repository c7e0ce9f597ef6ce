#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "core/HubState.h"
#include "core/Modules.h"
#include "data/SaveLoadData.h"
#include "online/OnlineSettings.h"
#include "platform/loop/Engine.h"
#include "platform/net/LoopbackServer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"

namespace qv::testing {

// A fake web service on loopback that answers each script with a set reply and keeps the forms it got,
// an in-memory store, and an engine to run the request routines.
class OnlineFixture : public ::testing::Test {
protected:
    using Form = std::multimap<std::string, std::string>;

    void SetUp() override {
        HubState::Restore();
        Prefs::Use(KeyValueStore::OpenInMemory());
        SaveLoadData::khoaBiMat = "q7v4x2";
        OnlineSettings::UseServiceUrl(server.Url("/"));
    }
    void TearDown() override {
        Prefs::Close();
        HubState::Restore();
    }

    void Reply(const std::string& path, std::string body) {
        const std::lock_guard lock(mutex_);
        replies_[path] = std::move(body);
    }
    Form Received(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return received_[path];
    }
    // Ticks until the condition holds or the seconds of game time run out; each frame also takes a little real
    // time, so the loopback replies arrive within a few frames as they would in play.
    // Game time follows the wall clock, so the service's replies meet the game's timeouts as they would in
    // play, however busy the machine.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 5) {
        for (float t = 0; t < seconds; t += 0.02f) {
            if (condition()) return true;
            engine.Tick(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return condition();
    }
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) engine.Tick(0.02f);
    }

    Engine engine;
    std::mutex mutex_;
    std::map<std::string, std::string> replies_;
    std::map<std::string, Form> received_;
    test::LoopbackServer server{[this](httplib::Server& http) {
        http.Post(R"(/(\w+\.php))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            Form form;
            for (const auto& [name, value] : request.params) form.emplace(name, value);
            received_[request.matches[1]] = form;
            response.set_content(replies_[request.matches[1]], "text/plain");
        });
        http.Get(R"(/avatar/(\w+)\.png)", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            response.set_content(replies_["avatar"], "image/png");
        });
        http.Get("/maps/api/geocode/xml", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            received_["geocode"] = {{"latlng", request.get_param_value("latlng")}};
            response.set_content(replies_["geocode"], "text/xml");
        });
    }};
};

}  // namespace qv::testing
