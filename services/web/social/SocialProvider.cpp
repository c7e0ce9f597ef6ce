/*
 * Builds the parts of the social network around one shared context and passes their routes to the
 * web service. The base address is settled separately, in Listening, because a port is not known
 * at construction. Until then the context holds the configured public address as it was given.
 */
#include "web/social/SocialProvider.h"

#include "web/ScoreStore.h"

namespace qv::web {
namespace {

constexpr const char* kMediaFolder = "quorvex-media";

}  // namespace

// The parts are built from context_, so it must stay declared before them.
SocialProvider::SocialProvider(SocialStore& store, const ServiceSettings& settings, SocialClock clock)
    : context_(store, settings, std::move(clock), MediaFolderFor(settings)),
      accounts_(context_),
      oauth_(context_),
      graph_(context_),
      invites_(context_),
      public_(context_),
      videos_(context_) {}

std::filesystem::path SocialProvider::MediaFolderFor(const ServiceSettings& settings) {
    if (!settings.mediaFolder.empty()) return settings.mediaFolder;
    if (IsPostgresConnectionString(settings.database)) return kMediaFolder;
    // A database at data/boards.db gives data/quorvex-media; a bare boards.db gives quorvex-media
    // in the working folder.
    return std::filesystem::path(settings.database).parent_path() / kMediaFolder;
}

void SocialProvider::AddRoutes(WebService& service) {
    // Initializer list elements are const, so each vector is copied here to let its routes be
    // moved out.
    for (std::vector<Route> routes : {accounts_.Routes(), oauth_.Routes(), graph_.Routes(), invites_.Routes(),
                                      public_.Routes(), videos_.Routes()}) {
        for (Route& route : routes) service.AddRoute(std::move(route));
    }
}

void SocialProvider::Listening(const std::string& address, int port) {
    if (!context_.settings.publicUrl.empty()) {
        context_.baseUrl = context_.settings.publicUrl;
        if (!context_.baseUrl.ends_with('/')) context_.baseUrl.push_back('/');
        return;
    }
    // A colon marks IPv6, whose brackets keep it apart from the port.
    const bool v6 = address.find(':') != std::string::npos;
    context_.baseUrl = "http://" + (v6 ? "[" + address + "]" : address) + ":" + std::to_string(port) + "/";
}

}  // namespace qv::web
