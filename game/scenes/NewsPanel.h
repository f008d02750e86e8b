#pragma once

namespace game {
class LANGTextUIs;
class NewsFetcher;
}  // namespace game

namespace game::scenes {

// The main scene's news button with its alert dot, and the panel the post is shown in.
NewsFetcher& NewsPanel(LANGTextUIs& labels);

}  // namespace game::scenes
