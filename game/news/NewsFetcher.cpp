/*
 * Asks the news service for the newest post in two ways: a check at the start that keeps only the
 * post's id, and a fetch on the first press that keeps the whole post and marks it read.
 * StartSequence sets up the button and compares the two ids to light the alert. OpenNewsUI fetches
 * once and on later presses shows what is stored. Answers arrive in callbacks that hold a Ref, so
 * they are dropped when the fetcher is gone.
 */
#include "game/news/NewsFetcher.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/Web.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/lang/AppLanguage.h"
#include "game/news/NewsItem.h"

namespace game {
namespace {

constexpr const char* kTag = "tappolo";
constexpr double kAlertDelaySeconds = 1.5;

}  // namespace

void NewsFetcher::Start() {
    StartRoutine(StartSequence());
}

engine::Routine NewsFetcher::StartSequence() {
    // Set ahead of the first wait and even without a service, so the first press takes the
    // fetching path in OpenNewsUI.
    readyForNewRequest = true;
    if (apiUrl.empty()) {
        // No news service is set: nothing to offer and nothing to ask.
        SetAlert(false);
        if (newsBTN) {
            newsBTN->SetActive(false);
        }
        co_return;
    }
    co_await engine::WaitEndOfFrame();
    // The request runs on while this routine waits, so its answer has until the end of the delay
    // below to fill in currentNews.
    CheckUpdates();
    SetAlert(false);
    if (!IsConnectedToInternet()) {
        if (newsBTN) {
            newsBTN->SetActive(false);
        }
        co_return;
    }
    if (newsBTN) {
        newsBTN->SetActive(true);
    }
    co_await engine::WaitSeconds(kAlertDelaySeconds);
    // Both ids are -1 when nothing was ever read and no answer has come, and the dot stays dark. A
    // newest post 12 against a last read 11 lights it.
    if (currentNews == lastNewsID) {
        SetAlert(false);
    } else {
        engine::Log::Info(std::to_string(currentNews) + " news: " + std::to_string(lastNewsID));
        SetAlert(true);
    }
}

void NewsFetcher::CheckUpdates() {
    if (apiUrl.empty()) {
        return;
    }
    engine::Ref<NewsFetcher> self = engine::RefTo(this);
    Post(true)->OnDone([self](const engine::WebRequest& request) {
        if (self) {
            self->OnChecked(request);
        }
    });
}

void NewsFetcher::OnChecked(const engine::WebRequest& request) {
    // A failed check or an unreadable body leaves currentNews as it was. The alert is not touched
    // here, since StartSequence decides it.
    if (!request.IsSuccess()) {
        engine::Log::Info("Error: " + request.Error());
        return;
    }
    engine::Log::Info("Response: " + request.Body());
    try {
        currentNews = ParseNewsResponse(request.Body()).data.id;
    } catch (const std::runtime_error& error) {
        engine::Log::Info(std::string("Failed to parse JSON: ") + error.what());
    }
}

void NewsFetcher::OpenNewsUI() {
    if (!readyForNewRequest) {
        StartRoutine(ShowEntry());
        return;
    }
    if (!requesting) {
        Fetch();
    }
    // Cleared whether or not the fetch succeeds, so the next press goes to ShowEntry, which shows
    // the stored post or, lacking one, the offline text.
    readyForNewRequest = false;
}

// With no service set this fails as an unreachable one does, without asking.
void NewsFetcher::Fetch() {
    requesting = true;
    if (apiUrl.empty()) {
        return;
    }
    engine::Ref<NewsFetcher> self = engine::RefTo(this);
    Post(false)->OnDone([self](const engine::WebRequest& request) {
        if (self) {
            self->OnFetched(request);
        }
    });
}

// A transport failure leaves `requesting` set, so the visit asks no more.
void NewsFetcher::OnFetched(const engine::WebRequest& request) {
    if (!request.IsSuccess()) {
        engine::Log::Info("Error: " + request.Error());
        return;
    }
    engine::Log::Info("Response: " + request.Body());
    try {
        // The assignment happens only after the whole body was read; when parsing throws, an
        // earlier response stays in place.
        response = ParseNewsResponse(request.Body());
    } catch (const std::runtime_error& error) {
        engine::Log::Info(std::string("Failed to parse JSON: ") + error.what());
        requesting = false;
        return;
    }
    // This writes through a reference into the run state, and the save at the end of ShowEntry
    // follows it. Until then the post counts as read in memory only.
    lastNewsID = response->data.id;
    if (!uiOpen) {
        StartRoutine(ShowEntry());
        uiOpen = true;
    }
}

engine::Routine NewsFetcher::ShowEntry() {
    co_await engine::WaitEndOfFrame();
    SetAlert(false);
    if (!newsEntryTemplate || !ItemsTransform) {
        engine::Log::Error("NewsFetcher: no news-entry template or ItemsTransform to show it in");
        co_return;
    }
    // One entry, made on the first showing and filled again on later ones.
    if (!entry_) {
        engine::GameObject& made = engine::Instantiate(newsEntryTemplate, ItemsTransform.get());
        made.rect().anchoredPosition = {0, 0};
        entry_ = engine::RefTo(&made);
    }
    NewsItem* item = entry_->GetComponent<NewsItem>();
    if (item && item->blogShortDescription) {
        // An answer without a post text is treated like no answer at all: both show the offline
        // message.
        const bool hasPost = response && response->data.blog;
        item->blogShortDescription->text =
            hasPost ? *response->data.blog : AppLanguage::GetLanguageKeyString("newsoffline");
    }
    if (GameManager* game = GameManager::Instance()) {
        game->ForceSaveGame();
    }
}

bool NewsFetcher::IsConnectedToInternet() {
    return engine::Web().IsInternetReachable();
}

void NewsFetcher::SetAlert(bool lit) {
    if (newsAlert) {
        newsAlert->SetActive(lit);
    }
}

// Both requests send the same two fields, and only the check adds check_new. The caller attaches
// its own handler to the returned request.
std::shared_ptr<engine::WebRequest> NewsFetcher::Post(bool checkOnly) {
    engine::FormFields fields{{"blog_by_tag", "1"}, {"tag", kTag}};
    if (checkOnly) {
        fields.emplace_back("check_new", "1");
    }
    return requests_.Own(engine::Web().PostForm(apiUrl, fields, answerTimeout));
}

}  // namespace game
