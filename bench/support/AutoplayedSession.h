#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/CompositionRoot.h"
#include "app/HeadlessSession.h"
#include "app/LoggedErrors.h"
#include "app/ReturningPlayer.h"
#include "app/TemporaryDirectory.h"
#include "content/SoundClipCache.h"
#include "content/SoundSynth.h"
#include "core/GameSceneLoader.h"
#include "core/Modules.h"
#include "online/OnlineSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Random.h"
#include "platform/object/Assets.h"
#include "platform/store/Prefs.h"

namespace qv {

// The game as `quorvex --headless --autoplay --returning-player` runs it, from its first scene, in this
// process: a fresh store, every service, the bot at the keys. `beforeLoad` adds to the engine what a benchmark
// watches before the first scene loads.
class AutoplayedSession {
public:
    explicit AutoplayedSession(const std::function<void(Engine&)>& beforeLoad = [](Engine&) {})
        : store_("quorvex-bench-store", error_) {
        options_.headless = options_.autoplay = options_.returningPlayer = true;
        Assets::SetRoot(QV_ASSETS);
        SoundSynth::RegisterOnDemand(SoundClipCache::InUserCacheFolder());
        Random::InitState(7);
        AudioSystem::useDevice = false;
        Prefs::Open(store_.path());
        OnlineSettings::Load("");
        services_.emplace();
        ReturningPlayer::Seed();
        session_.emplace(options_, errors_);
        session_->engine().SetSceneBuilder(GameSceneLoader::Load);
        beforeLoad(session_->engine());
        if (error_.empty() && !session_->engine().LoadSceneNow("Loading"))
            error_ = "the game's first scene did not load";
    }
    ~AutoplayedSession() {
        session_.reset();
        services_.reset();
        Prefs::Close();
        Modules::RestoreAll();
    }
    AutoplayedSession(const AutoplayedSession&) = delete;
    AutoplayedSession& operator=(const AutoplayedSession&) = delete;

    // Why the session could not start (its store or first scene); empty when it runs.
    const std::string& error() const { return error_; }
    Engine& engine() { return session_->engine(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) session_->Advance(HeadlessSession::kFrameSeconds);
    }
    bool playing() const { return Modules::statusGame == StatusGame::play; }

private:
    std::string error_;
    TemporaryDirectory store_;
    CommandLine options_;
    LoggedErrors errors_;
    std::optional<CompositionRoot> services_;
    std::optional<HeadlessSession> session_;
};

}  // namespace qv
