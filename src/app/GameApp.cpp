#include "app/GameApp.h"

#include "app/CampaignRunner.h"
#include "app/CampaignShopper.h"
#include "app/ComponentTypes.h"
#include "app/ContentValidator.h"
#include "app/Essentials.h"
#include "app/HeroBot.h"
#include "app/IntroBot.h"
#include "app/MenuBot.h"
#include "app/QuitSignals.h"
#include "app/RunSelection.h"
#include "app/Scenes.h"
#include "app/SoundDriverChoice.h"
#include "core/GameEndingScoreControllor.h"
#include "frontend/LevelInfoControllor.h"
#include "frontend/LoadingPage.h"
#include "frontend/StoryManager.h"
#include "frontend/UIManager.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiCanvas.h"
#include "progress/AchievementCheckManager.h"
#include "progress/DailyMissionCheckManager.h"
#include "progress/GameOptions.h"
#include "progress/PlayerData.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>

#include <unistd.h>

namespace hl {
namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr float kDefaultHeadlessSeconds = 10.0f;
// With --until and no --frames or --seconds a headless run goes on until the condition, or this long.
constexpr float kUntilCapSeconds = 7200.0f;
}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    StoryManager::markIntroSeen = nullptr;
    // Scene objects go before the display that owns their textures.
    engine_.reset();
    renderer_.reset();
    display_.reset();
    GameOptions::Instance().keep = nullptr;
    GameOptions::Instance().applyFullscreen = nullptr;
    if (SDL_WasInit(0)) SDL_Quit();
}

const char* GameApp::DefaultScene() {
    // The game opens on the story, which leads on to the menus; `--scene menu` goes there at once and
    // `--scene game` starts a run directly.
    return Scenes::kIntro;
}

std::vector<std::string> GameApp::SceneNames() {
    return Scenes::Names();
}

// Can be called before the log is open, so it writes to stderr itself. Headless runs get no
// message box, since it would wait for a click that never comes.
void GameApp::Fail(const std::string& message) const {
    std::fprintf(stderr, "hordeline: %s\n", message.c_str());
    if (!options_.headless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "hordeline", message.c_str(), nullptr);
}

int GameApp::Setup() {
    if (!options_.dataDir.empty()) DataFolder::Set(options_.dataDir);
    std::error_code ec;
    if (!std::filesystem::is_directory(DataFolder::Path(), ec)) {
        Fail("the data folder " + DataFolder::Path().string() + " cannot be created");
        return 2;
    }
    // Before the log: a second game must not move the first one's log aside.
    if (!lock_.Acquire(DataFolder::Path())) {
        Fail(lock_.error());
        return lock_.inUse() ? 2 : 1;
    }
    const std::string logPath = DataFolder::File("hordeline.log").string();
    std::string rotateError;
    const bool rotated = Log::KeepPrevious(logPath, &rotateError);
    // With --report json the console is for errors only, so the report stays easy to read.
    const Log::Level console = options_.verbose      ? Log::Level::Info
                               : options_.reportJson ? Log::Level::Error
                                                     : Log::Level::Warning;
    Log::Init(logPath, console);
    if (!rotated) Log::Warning("the previous log {} could not be kept: {}", logPath, rotateError);
    if (!options_.assetsDir.empty()) Resources::SetRoot(options_.assetsDir);
    Log::Info("hordeline starting; data folder {}, assets {}", DataFolder::Path().string(),
              Resources::Root().string());

    if (int rc = CheckScreenshotPath()) return rc;
    const std::string scene = options_.scene.empty() ? DefaultScene() : options_.scene;
    if (int rc = CheckEssentials(scene)) return rc;
    if (int rc = CheckRunSelection()) return rc;

    if (options_.quality == "low") QualitySetting::Force(DeviceQualityLevel::Low);
    if (options_.quality == "middle") QualitySetting::Force(DeviceQualityLevel::Middle);
    if (options_.quality == "high") QualitySetting::Force(DeviceQualityLevel::High);

    // Headless runs are a pure function of the seed; a played game gets a fresh one.
    uint64_t seed = options_.seed       ? *options_.seed
                    : options_.headless ? 1u
                                        : static_cast<uint64_t>(std::time(nullptr));
    Random::InitState(seed);

    SoundDriverChoice::Choose(options_.headless);
    settings_.Open();
    DisplayConfig dc;
    dc.headless = options_.headless;
    dc.size = {
        options_.windowWidth ? options_.windowWidth : (options_.headless ? 1280 : settings_.windowWidth()),
        options_.windowHeight ? options_.windowHeight : (options_.headless ? 720 : settings_.windowHeight())};
    dc.fullscreen = options_.fullscreen || (!options_.headless && settings_.fullscreen());
    display_ = std::make_unique<Display>(dc);
    if (!display_->ok()) {
        Log::Error("no display could be opened");
        return 1;
    }
    // The settings screen changes these; headless, fullscreen is only remembered.
    GameOptions& gameOptions = GameOptions::Instance();
    settings_.LoadOptions(gameOptions);
    if (!options_.headless) gameOptions.fullscreen = display_->fullscreen();
    gameOptions.keep = [this] {
        settings_.StoreOptions(GameOptions::Instance());
        return settings_.Save();
    };
    gameOptions.applyFullscreen = [this](bool on) {
        if (display_ && !options_.headless) display_->SetFullscreen(on);
    };
    renderer_ = std::make_unique<Renderer>();
    engine_ = std::make_unique<Engine>();
    RegisterComponentTypes();
    // The achievement checker hears every report from here on, the first run's included.
    AchievementCheckManager::Install();
    Scenes::RegisterAll(*engine_);
    glm::ivec2 ws = display_->windowSize();
    engine_->input().SetWindowSize(ws.x, ws.y);
    engine_->input().SetOutputScale(glm::vec2(display_->outputSize()) / glm::max(glm::vec2(ws), glm::vec2(1.0f)));
    if (!options_.headless) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::Warning("gamepads unavailable: {}", SDL_GetError());
        engine_->input().gamepads().OpenAttached();
    }
    engine_->input().screenToCanvas = [this](glm::vec2 screen) {
        // Window coordinates to output pixels, then through the UI canvas mapping.
        glm::vec2 out = glm::vec2(display_->outputSize()), win = glm::vec2(display_->windowSize());
        glm::vec2 px = screen * (out / glm::max(win, glm::vec2(1.0f)));
        return UiCanvas::ScreenToCanvas(px, display_->outputSize());
    };
    return 0;
}

int GameApp::CheckScreenshotPath() {
    if (options_.screenshot.empty()) return 0;
    // Found out now rather than after a long run whose only product is this file.
    namespace fs = std::filesystem;
    const fs::path path(options_.screenshot);
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        Fail("--screenshot " + options_.screenshot + ": that is a folder, not a file name");
        return 2;
    }
    // A bare name such as shot.png has no parent path, so the current folder is the one tested.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        Fail("--screenshot " + options_.screenshot + ": the folder " + folder.string() +
             " cannot be created" + (ec ? " (" + ec.message() + ")" : std::string()));
        return 2;
    }
    // Existing is not enough, as the folder may be read-only. The picture itself can still fail to
    // be written later, which Loop records in screenshotFailed_.
    if (::access(folder.c_str(), W_OK) != 0) {
        Fail("--screenshot " + options_.screenshot + ": the folder " + folder.string() + " is not writable");
        return 2;
    }
    return 0;
}

// Every problem goes to the log, but the player sees just the first with a count: three problems
// show one and "2 more". The console must be unmuted on the way out, so a return added between the
// two MuteConsole calls would silence it for the rest of the run.
int GameApp::CheckEssentials(const std::string& scene) {
    // The loaders log their own complaints too; the console gets the one line below.
    Log::MuteConsole(true);
    const std::vector<std::string> problems = Essentials::Check(scene);
    for (const std::string& p : problems)
        Log::Error("cannot start: {}", p);
    Log::MuteConsole(false);
    if (problems.empty()) return 0;
    std::string message = "cannot start: " + problems.front();
    if (problems.size() > 1)
        message += " (and " + std::to_string(problems.size() - 1) + " more, listed in " +
                   DataFolder::File("hordeline.log").string() + ")";
    Fail(message);
    return 1;
}

// Values not given on the command line are not checked. binary_search needs both id lists in
// ascending order; with an unsorted list, valid ids could be refused.
int GameApp::CheckRunSelection() {
    if (options_.level) {
        const std::vector<int> levels = RunSelection::Levels();
        if (!std::binary_search(levels.begin(), levels.end(), *options_.level)) {
            Fail("--level " + std::to_string(*options_.level) + ": there is no such level; the levels are " +
                 RunSelection::Describe(levels));
            return 2;
        }
    }
    // Hero ids combine two numbers, as the message says: type 2 at level 3 is 203.
    if (options_.character) {
        const std::vector<int> heroes = RunSelection::Characters();
        if (!std::binary_search(heroes.begin(), heroes.end(), *options_.character)) {
            Fail("--character " + std::to_string(*options_.character) +
                 ": there is no such hero; the heroes are " + RunSelection::Describe(heroes) +
                 " (type x 100 + level)");
            return 2;
        }
    }
    return 0;
}

int GameApp::Run() {
    if (options_.validateContent) return ValidateContent();
    if (options_.campaign && !options_.campaignPlay) return CampaignRunner::Run(options_);
    if (options_.campaignPlay) {
        // One seed of a campaign: the menu bot from the menus, shopping before every level start.
        options_.scene = Scenes::kMenu;
        options_.until = "level";
        if (!options_.untilLevel) options_.untilLevel = CampaignRunner::DefaultUntilLevel();
    }
    QuitSignals::Install();
    if (int rc = Setup()) return rc;
    DailyMissionCheckManager::StartUp();
    std::string scene = options_.scene.empty() ? DefaultScene() : options_.scene;
    ApplyRunSelection();
    HeroBot::enabled = options_.bot;
    // The bot plays the menus it reaches from the menus or from the intro, which it leaves by the skip button.
    MenuBot::enabled = options_.bot && (scene == Scenes::kMenu || scene == Scenes::kIntro);
    IntroBot::enabled = options_.bot;
    CampaignShopper::Reset();
    CampaignShopper::enabled = options_.campaignPlay;
    StoryManager::introSeen = settings_.introSeen();
    StoryManager::markIntroSeen = [this] {
        settings_.SetIntroSeen();
        settings_.Save();
    };
    // A run's figures outlive its scene: the result screen leads on to the menus or a fresh run.
    if (options_.reportJson) {
        engine_->sceneUnloading.Add(this, &GameApp::KeepRunReport);
        engine_->sceneLoaded.Add(this, &GameApp::NoteRunStart);
    }
    if (!engine_->LoadSceneNow(scene)) return 2;
    Loop();
    // Closing the window, or a signal, is not a crash: keep what the player did since the last save.
    const bool saved = SaveProgress();
    settings_.Save();
    PlayerPrefs::SaveIfDirty();
    if (options_.reportJson) PrintReport();
    if (int signal = QuitSignals::Received()) {
        Log::Info("stopped by signal {} after {} frames; progress {}", signal, frames_,
                  saved ? "saved" : "NOT saved");
        return 128 + signal;
    }
    if (screenshotFailed_ || !saved) return 1;
    return 0;
}

int GameApp::ValidateContent() {
    if (!options_.assetsDir.empty()) Resources::SetRoot(options_.assetsDir);
    Log::Init({}, false);
    Engine engine;
    RegisterComponentTypes();
    const ContentValidator::Report report = ContentValidator::Run();
    for (const std::string& p : report.problems)
        std::printf("%s\n", p.c_str());
    std::printf("content: %d templates built, tables checked, %d problems\n", report.templatesBuilt, report.Total());
    return report.Total() == 0 ? 0 : 1;
}

bool GameApp::Finished() const {
    if (quit_ || QuitSignals::Received()) return true;
    if (options_.until == "end" && GameEndingScoreControllor::Instance &&
        GameEndingScoreControllor::Instance->settled())
        return true;
    if (options_.untilLevel && ReachedUntilLevel()) return true;
    if (options_.frames) return frames_ >= *options_.frames;
    if (options_.seconds) return simulated_ + 1e-9 >= *options_.seconds;
    if (options_.headless) return simulated_ + 1e-9 >= DefaultHeadlessSeconds();
    return false;
}

bool GameApp::ReachedUntilLevel() const {
    // Back in the menus with the level's information up: the player stands at the start of that level.
    if (!PlayerData::HasInstance()) return false;
    const UIManager* ui = UIManager::Instance;
    if (CampaignShopper::enabled) {
        // A campaign run has done its shopping after the last level first. Past the last level the
        // level to challenge stays the last one: the level before the stop has been won.
        PlayerData& save = PlayerData::Instance();
        if (!CampaignShopper::Ready()) return false;
        if (save.GetCurrentChallengeLevel() < *options_.untilLevel && save.GetPassedLevel() < *options_.untilLevel - 1)
            return false;
        return ui && ui->curBoxType == UISceneModuleType::LevelInfo && LevelInfoControllor::Instance &&
               !(LoadingPage::Instance && LoadingPage::Instance->gameObject()->activeInHierarchy());
    }
    // Past the last level the level to challenge stays the last one, so "the level before N is won"
    // stops there too (level 31 after the campaign's end).
    PlayerData& save = PlayerData::Instance();
    const bool previousWon = save.GetPassedLevel() >= *options_.untilLevel - 1;
    if (save.GetCurrentChallengeLevel() < *options_.untilLevel && !previousWon) return false;
    return ui && ui->curBoxType == UISceneModuleType::LevelInfo && LevelInfoControllor::Instance &&
           (LevelInfoControllor::Instance->levelId >= *options_.untilLevel || previousWon) &&
           !(LoadingPage::Instance && LoadingPage::Instance->gameObject()->activeInHierarchy());
}

void GameApp::Loop() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // False only for a headless run at full speed. Windowed runs count as paced too, but the sleep
    // at the end of the loop is for headless ones.
    const bool paced = !options_.headless || !options_.speedMax;
    while (!Finished()) {
        SDL_Event e;
        if (!options_.headless) {
            while (SDL_PollEvent(&e))
                HandleEvent(e);
            // Leaves at once, so the game does not advance another step after the window was
            // closed.
            if (quit_) break;
        }
        float dt = kHeadlessFrame;
        auto now = Clock::now();
        if (!options_.headless) {
            // A long stall is cut to 0.1 s, so half a second lost to loading or dragging the
            // window moves the game by a tenth and not in one great leap. simulated_ adds up the
            // cut values and can therefore fall behind real time.
            dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        }
        last = now;
        engine_->Frame(dt);
        ++frames_;
        simulated_ += dt;
        report_.Sample(simulated_, PlannedSeconds());
        // Nobody watches a headless run: it draws only the frame it writes out.
        bool lastFrame = Finished();
        bool wanted = lastFrame && !options_.screenshot.empty();
        if (!options_.headless || wanted) {
            renderer_->Render(*display_);
            if (wanted) {
                // A failure is logged by SavePng and becomes the exit code.
                screenshotFailed_ = !display_->SavePng(options_.screenshot);
                if (!screenshotFailed_) Log::Info("screenshot written to {}", options_.screenshot);
            }
            // Handled between Render and Present, when this frame's picture is complete. The flag
            // is cleared first, so one key press gives one file, whether or not the write
            // succeeds.
            if (screenshotRequested_) {
                screenshotRequested_ = false;
                SaveScreenshotToDataFolder();
            }
            display_->Present();
        }
        PlayerPrefs::SaveIfDirty();
        if (paced && options_.headless) {
            // Real-time headless runs keep the pace of a 60 Hz screen.
            auto spent = Clock::now() - now;
            auto frame = std::chrono::duration<float>(kHeadlessFrame);
            // Sleeps only for what is left of the step: a frame that took 5 ms waits about 11.7
            // ms, and one over 16.7 ms does not wait.
            if (spent < frame) std::this_thread::sleep_for(frame - spent);
        }
    }
}

void GameApp::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_KEYDOWN:
            if (!e.key.repeat) {
                SDL_Keycode k = e.key.keysym.sym;
                bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
                    display_->ToggleFullscreen();
                    GameOptions::Instance().fullscreen = display_->fullscreen();
                    settings_.SetFullscreen(display_->fullscreen());
                    settings_.Save();
                    return;
                }
                if (k == SDLK_F12) {
                    screenshotRequested_ = true;
                    return;
                }
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                engine_->SetApplicationPaused(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                engine_->SetApplicationPaused(false);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            EnterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine_->SetApplicationPaused(false);
            break;
        default:
            break;
    }
    if (display_->HandleEvent(e)) {
        glm::ivec2 ws = display_->windowSize();
        engine_->input().SetWindowSize(ws.x, ws.y);
        engine_->input().SetOutputScale(glm::vec2(display_->outputSize()) / glm::max(glm::vec2(ws), glm::vec2(1.0f)));
        if (!display_->fullscreen()) {
            settings_.SetWindowSize(ws.x, ws.y);
            settings_.Save();
        }
    }
    engine_->input().HandleEvent(e);
}

// Going to the background is one of the moments progress is written: the player may never come back.
void GameApp::EnterBackground() {
    engine_->SetApplicationPaused(true);
    SaveProgress();
}

// With no player data created there is nothing to lose, which counts as success. The test comes
// first so that saving does not create an instance just to write it.
bool GameApp::SaveProgress() {
    return !PlayerData::HasInstance() || PlayerData::Instance().SaveData();
}

void GameApp::SaveScreenshotToDataFolder() {
    std::time_t t = std::time(nullptr);
    char name[64];
    std::strftime(name, sizeof(name), "hordeline-%Y%m%d-%H%M%S", std::localtime(&t));
    auto dir = DataFolder::Path() / "screenshots";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The time is only exact to the second, so the frame number keeps two pictures from the same
    // second apart. A failure here does not touch screenshotFailed_, so it leaves the exit code
    // alone, unlike --screenshot.
    auto path = dir / (std::string(name) + "-" + std::to_string(frames_) + ".png");
    if (display_->SavePng(path)) Log::Info("screenshot written to {}", path.string());
}

double GameApp::PlannedSeconds() const {
    if (options_.seconds) return *options_.seconds;
    if (options_.frames) return static_cast<double>(*options_.frames) / 60.0;
    return options_.headless ? DefaultHeadlessSeconds() : 0.0;
}

double GameApp::DefaultHeadlessSeconds() const {
    if (options_.campaignPlay) return CampaignRunner::kCapSeconds;
    return options_.until.empty() ? kDefaultHeadlessSeconds : kUntilCapSeconds;
}

void GameApp::ApplyRunSelection() {
    // The menus write the run's level, mode and hero into the save data before the game scene loads;
    // the command line does the same for a run started directly.
    if (!options_.level && options_.mode.empty() && !options_.character) return;
    PlayerData& save = PlayerData::Instance();
    if (options_.level) save.SetSelectedLevel(*options_.level);
    if (options_.mode == "endless") save.SetGameMode("WuJin");
    // A level given without a mode means level mode, as the save may still hold endless from an
    // earlier run. Given together, level 3 and endless keep both: the level is stored and the mode
    // stays endless.
    if (options_.mode == "level" || (options_.level && options_.mode.empty())) save.SetGameMode("Level");
    if (options_.character) save.SetSelectedModel(*options_.character);
    Log::Info("run selection: level {}, mode {}, character {}", save.GetSelectedLevel(), save.GetGameMode(),
              save.GetSelectedModel());
}

void GameApp::KeepRunReport(const std::string& scene) {
    if (scene == Scenes::kGame) report_.KeepRun(simulated_);
}

void GameApp::NoteRunStart(const std::string& scene) {
    if (scene != Scenes::kGame) return;
    report_.RunStarted(simulated_);
    CampaignShopper::RunStarted();
}

void GameApp::PrintReport() {
    nlohmann::ordered_json out;
    out["scene"] = engine_->activeSceneName();
    out["frames"] = frames_;
    out["seconds"] = std::round(simulated_ * 1000.0) / 1000.0;
    out["seed"] = Random::Seed();
    out["objects"] = engine_->objectCount();
    report_.Fill(out, simulated_);
    out["dailyMissions"] = DailyMissionCheckManager::Instance().Report();
    if (options_.campaignPlay) {
        out["campaignLevels"] = CampaignRunner::Summarize(report_.levels(), CampaignShopper::visits(), Random::Seed(),
                                                          PlayerData::HasInstance() ? CampaignShopper::OwnedNow()
                                                                                    : CampaignShopper::Owned{});
        out["campaignReached"] = PlayerData::HasInstance() ? PlayerData::Instance().GetCurrentChallengeLevel() : 0;
    }
    out["errors"] = Log::ErrorCount();
    std::printf("%s\n", out.dump().c_str());
}

}  // namespace hl
