/*
 * Makes one input the whole template library, builds each template it defines and destroys the
 * object straight away. Templates that name the FuzzProbe component also have their fields read as
 * many kinds. The engine is made once per process, while the library is cleared and the resource
 * root swapped and restored around each input.
 */
#include "FuzzTargets.h"

#include "FuzzSupport.h"

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Templates.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hl::fuzz {
namespace {

// Reads every field of its node as every kind the templates know.
struct FuzzProbe : Component {
    // Each key is read as every kind in turn, so a value that fits one read is the wrong type for
    // others. The results are dropped; what matters is that the conversions cope.
    void Load(const Fields& f) override {
        for (const char* key : {"a", "b", "c", "speed", "target", "color", "list"}) {
            float fl = 0;
            double d = 0;
            int i = 0;
            bool b = false;
            std::string s;
            glm::vec2 v2{};
            glm::vec3 v3{};
            glm::vec4 c{};
            std::vector<float> vf;
            std::vector<int> vi;
            std::vector<std::string> vs;
            f.Get(key, fl);
            f.Get(key, d);
            f.Get(key, i);
            f.Get(key, b);
            f.Get(key, s);
            f.Get(key, v2);
            f.Get(key, v3);
            f.Get(key, vf);
            f.Get(key, vi);
            f.Get(key, vs);
            f.GetColor(key, c);
            (void)f.GetObject(key);
        }
    }
};

Engine& FuzzEngine() {
    // Registering inside the static's initialiser ties it to the engine's creation, so both happen
    // once, before any template can name the probe.
    static std::unique_ptr<Engine> engine = [] {
        ComponentRegistry::Register<FuzzProbe>("FuzzProbe");
        return std::make_unique<Engine>();
    }();
    return *engine;
}

}  // namespace

int TemplateLoader(const uint8_t* data, size_t size) {
    FuzzEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path assets = Resources::Root();
    Resources::SetRoot(ScratchDir("assets"));  // no templates: only the input is in the library
    Templates::Clear();
    if (Templates::AddFromText("Templates/Fuzz.json", text)) {
        for (const std::string& name : Templates::Names()) {
            // Destroyed at once because no frame loop runs here, and objects would otherwise pile
            // up over many inputs.
            if (GameObject* go = Templates::Instantiate(name, nullptr, true)) GameObject::DestroyImmediate(go);
        }
    }
    Templates::Clear();
    Resources::SetRoot(assets);
    return 0;
}

}  // namespace hl::fuzz
