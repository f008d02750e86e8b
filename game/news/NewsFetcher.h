#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/OwnedRequests.h"
#include "engine/net/WebRequest.h"
#include "game/news/NewsResponse.h"
#include "game/state/RunState.h"

namespace game {

// The main scene's news button: lights its dot when the newest post is unread, and shows
// the post in the news panel when pressed.
class NewsFetcher : public engine::Component {
  public:
    std::string apiUrl;
    bool requesting = false;
    bool uiOpen = false;
    engine::Template newsEntryTemplate;
    engine::Ref<engine::GameObject> ItemsTransform;
    std::optional<NewsResponse> response;
    // The last post shown to the player; kept in the save file, -1 until it is read.
    static inline std::int32_t& lastNewsID = state::run.season3.lastNewsID;
    std::int32_t currentNews = -1;
    bool readyForNewRequest = false;
    engine::Ref<engine::GameObject> newsBTN;
    engine::Ref<engine::GameObject> newsAlert;
    // How long the service may take to answer either request.
    static inline std::chrono::milliseconds answerTimeout = engine::WebRequest::kDefaultTimeout;

    void Start() override;

    void OpenNewsUI();
    void CheckUpdates();
    static bool IsConnectedToInternet();

  private:
    engine::Routine StartSequence();
    engine::Routine ShowEntry();
    void Fetch();
    void OnChecked(const engine::WebRequest& request);
    void OnFetched(const engine::WebRequest& request);
    void SetAlert(bool lit);
    std::shared_ptr<engine::WebRequest> Post(bool checkOnly);

    engine::Ref<engine::GameObject> entry_;  // the panel's one entry, once shown
    engine::OwnedRequests requests_;
};

}  // namespace game
