#pragma once

#include <filesystem>
#include <string>

#include "web/ServiceSettings.h"
#include "web/WebService.h"
#include "web/social/AccountPages.h"
#include "web/social/GraphEndpoints.h"
#include "web/social/InvitePages.h"
#include "web/social/OAuthEndpoints.h"
#include "web/social/PublicPages.h"
#include "web/social/SocialContext.h"
#include "web/social/VideoEndpoints.h"

namespace qv::web {

// The social network the game logs in to, served by the same service as the boards.
class SocialProvider {
public:
    SocialProvider(SocialStore& store, const ServiceSettings& settings, SocialClock clock = SystemSeconds);

    void AddRoutes(WebService& service);
    // Once the port is known: the base of share, video and friend addresses when no public one was set.
    void Listening(const std::string& address, int port);

    // The media folder the settings name, else one beside a SQLite file, else one in the working folder.
    static std::filesystem::path MediaFolderFor(const ServiceSettings& settings);

private:
    SocialContext context_;
    AccountPages accounts_;
    OAuthEndpoints oauth_;
    GraphEndpoints graph_;
    InvitePages invites_;
    PublicPages public_;
    VideoEndpoints videos_;
};

}  // namespace qv::web
