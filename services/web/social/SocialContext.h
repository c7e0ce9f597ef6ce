#pragma once

#include <filesystem>
#include <string>

#include "web/ServiceSettings.h"
#include "web/social/BrowserSessions.h"
#include "web/social/LoginLimiter.h"
#include "web/social/SocialClock.h"
#include "web/social/SocialStore.h"

namespace qv::web {

// What every part of the social provider shares: its records, clock, sessions and login limits, and the base
// address people reach it at (ending in "/"), known once the service listens, and its media folder.
struct SocialContext {
    SocialContext(SocialStore& socialStore, const ServiceSettings& serviceSettings, SocialClock socialClock,
                  std::filesystem::path media)
        : store(socialStore),
          settings(serviceSettings),
          clock(std::move(socialClock)),
          sessions(store, clock, serviceSettings.publicUrl.starts_with("https://")),
          logins(serviceSettings),
          baseUrl(serviceSettings.publicUrl),
          mediaFolder(std::move(media)) {}

    SocialStore& store;
    const ServiceSettings& settings;
    const SocialClock clock;
    BrowserSessions sessions;
    LoginLimiter logins;
    std::string baseUrl;
    // Where uploaded videos are kept.
    const std::filesystem::path mediaFolder;
};

}  // namespace qv::web
