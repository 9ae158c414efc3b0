/*
 * Parses the command line, then returns the parser's exit code or runs the app.
 */
#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    auto parsed = hl::CommandLine::Parse(argc, argv, hl::GameApp::SceneNames());
    if (parsed.exitCode) return *parsed.exitCode;
    hl::GameApp app(std::move(parsed.options));
    return app.Run();
}
