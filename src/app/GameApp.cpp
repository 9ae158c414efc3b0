#include "app/GameApp.h"

#include "app/ComponentTypes.h"
#include "app/HeroBot.h"
#include "app/Scenes.h"
#include "data/TableValidator.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiCanvas.h"
#include "progress/PlayerData.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>

namespace hl {
namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr float kDefaultHeadlessSeconds = 10.0f;
}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    // Scene objects go before the display that owns their textures.
    engine_.reset();
    renderer_.reset();
    display_.reset();
    if (SDL_WasInit(0)) SDL_Quit();
}

const char* GameApp::DefaultScene() {
    // Until the menus are in, the game opens straight onto a run of the selected level.
    return Scenes::kGame;
}

std::vector<std::string> GameApp::SceneNames() {
    return Scenes::Names();
}

bool GameApp::Setup() {
    if (!options_.dataDir.empty()) DataFolder::Set(options_.dataDir);
    Log::Init(DataFolder::File("hordeline.log").string(), options_.reportJson);
    if (!options_.assetsDir.empty()) Resources::SetRoot(options_.assetsDir);
    Log::Info("hordeline starting; data folder {}, assets {}", DataFolder::Path().string(),
              Resources::Root().string());

    if (options_.quality == "low") QualitySetting::Force(DeviceQualityLevel::Low);
    if (options_.quality == "middle") QualitySetting::Force(DeviceQualityLevel::Middle);
    if (options_.quality == "high") QualitySetting::Force(DeviceQualityLevel::High);

    // Headless runs are a pure function of the seed; a played game gets a fresh one.
    uint64_t seed = options_.seed       ? *options_.seed
                    : options_.headless ? 1u
                                        : static_cast<uint64_t>(std::time(nullptr));
    Random::InitState(seed);

    if (options_.headless) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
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
        return false;
    }
    renderer_ = std::make_unique<Renderer>();
    engine_ = std::make_unique<Engine>();
    RegisterComponentTypes();
    Scenes::RegisterAll(*engine_);
    glm::ivec2 ws = display_->windowSize();
    engine_->input().SetWindowSize(ws.x, ws.y);
    engine_->input().screenToCanvas = [this](glm::vec2 screen) {
        // Window coordinates to output pixels, then through the UI canvas mapping.
        glm::vec2 out = glm::vec2(display_->outputSize()), win = glm::vec2(display_->windowSize());
        glm::vec2 px = screen * (out / glm::max(win, glm::vec2(1.0f)));
        return UiCanvas::ScreenToCanvas(px, display_->outputSize());
    };
    return true;
}

int GameApp::Run() {
    if (options_.validateContent) return ValidateContent();
    if (!Setup()) return 1;
    std::string scene = options_.scene.empty() ? DefaultScene() : options_.scene;
    ApplyRunSelection();
    HeroBot::enabled = options_.bot;
    if (!engine_->LoadSceneNow(scene)) return 2;
    Loop();
    // Closing the window is not a crash: keep what the player did since the last save.
    SaveProgress();
    settings_.Save();
    PlayerPrefs::SaveIfDirty();
    if (options_.reportJson) PrintReport();
    return 0;
}

int GameApp::ValidateContent() {
    if (!options_.assetsDir.empty()) Resources::SetRoot(options_.assetsDir);
    Log::Init({}, false);
    int before = Templates::ProblemCount();
    Engine engine;
    RegisterComponentTypes();
    Templates::LoadAll();
    int built = 0;
    for (const std::string& name : Templates::Names()) {
        if (GameObject* go = Templates::Instantiate(name, nullptr, false)) {
            ++built;
            GameObject::DestroyImmediate(go);
        }
    }
    int problems = Templates::ProblemCount() - before;
    std::vector<std::string> tableProblems;
    ValidateTables(tableProblems);
    for (const std::string& p : tableProblems)
        std::printf("%s\n", p.c_str());
    problems += static_cast<int>(tableProblems.size());
    std::printf("content: %d templates built, tables checked, %d problems\n", built, problems);
    return problems == 0 ? 0 : 1;
}

bool GameApp::Finished() const {
    if (quit_) return true;
    if (options_.frames) return frames_ >= *options_.frames;
    if (options_.seconds) return simulated_ + 1e-9 >= *options_.seconds;
    if (options_.headless) return simulated_ + 1e-9 >= kDefaultHeadlessSeconds;
    return false;
}

void GameApp::Loop() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const bool paced = !options_.headless || !options_.speedMax;
    while (!Finished()) {
        SDL_Event e;
        if (!options_.headless) {
            while (SDL_PollEvent(&e))
                HandleEvent(e);
            if (quit_) break;
        }
        float dt = kHeadlessFrame;
        auto now = Clock::now();
        if (!options_.headless) {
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
            if (wanted && display_->SavePng(options_.screenshot))
                Log::Info("screenshot written to {}", options_.screenshot);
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
            engine_->SetApplicationPaused(true);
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

void GameApp::SaveProgress() {
    if (PlayerData::HasInstance()) PlayerData::Instance().SaveData();
}

void GameApp::SaveScreenshotToDataFolder() {
    std::time_t t = std::time(nullptr);
    char name[64];
    std::strftime(name, sizeof(name), "hordeline-%Y%m%d-%H%M%S", std::localtime(&t));
    auto dir = DataFolder::Path() / "screenshots";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    auto path = dir / (std::string(name) + "-" + std::to_string(frames_) + ".png");
    if (display_->SavePng(path)) Log::Info("screenshot written to {}", path.string());
}

double GameApp::PlannedSeconds() const {
    if (options_.seconds) return *options_.seconds;
    if (options_.frames) return static_cast<double>(*options_.frames) / 60.0;
    return options_.headless ? kDefaultHeadlessSeconds : 0.0;
}

void GameApp::ApplyRunSelection() {
    // The menus write the run's level, mode and hero into the save data before the game scene loads;
    // the command line does the same for a run started directly.
    if (!options_.level && options_.mode.empty() && !options_.character) return;
    PlayerData& save = PlayerData::Instance();
    if (options_.level) save.SetSelectedLevel(*options_.level);
    if (options_.mode == "endless") save.SetGameMode("WuJin");
    if (options_.mode == "level" || (options_.level && options_.mode.empty())) save.SetGameMode("Level");
    if (options_.character) save.SetSelectedModel(*options_.character);
    Log::Info("run selection: level {}, mode {}, character {}", save.GetSelectedLevel(), save.GetGameMode(),
              save.GetSelectedModel());
}

void GameApp::PrintReport() {
    nlohmann::ordered_json out;
    out["scene"] = engine_->activeSceneName();
    out["frames"] = frames_;
    out["seconds"] = std::round(simulated_ * 1000.0) / 1000.0;
    out["seed"] = Random::Seed();
    out["objects"] = engine_->objectCount();
    report_.Fill(out, simulated_);
    out["errors"] = Log::ErrorCount();
    std::printf("%s\n", out.dump().c_str());
}

}  // namespace hl
