/*
 * Turns one JSON entry into a SynthRecipe, checking types and ranges on the way. Parse picks the
 * layers or the tracks branch; both go through ParseLayer, and tracks then have their note text
 * read by ParseNotes. The helpers return false after Fail has stored the message, so callers pass
 * the failure straight up and the first problem ends the parse. Unknown fields are gathered
 * without stopping it. Both the error and that list are reset at the next Parse, so read them
 * before reusing the parser.
 */
#include "platform/audio/SynthRecipeParser.h"

#include "platform/audio/SynthRecipe.h"

#include <cmath>
#include <set>
#include <sstream>

namespace hl {

namespace {
const std::set<std::string> kLayerKeys = {
    "wave",         "freq",    "freqEnd",    "duty",  "duration", "delay", "gain",    "vibratoRate",
    "vibratoDepth", "lowpass", "lowpassEnd", "drive", "attack",   "decay", "sustain", "release"};
const std::set<std::string> kTrackKeys = {"notes"};

std::string Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}
}  // namespace

// Returns false in every case, so a check can record its message and leave in one statement.
bool SynthRecipeParser::Fail(const std::string& where, const std::string& why) {
    error_ = where.empty() ? why : where + ": " + why;
    return false;
}

bool SynthRecipeParser::Number(const Json& j, const char* key, const std::string& where, float lo, float hi,
                               float& out) {
    auto it = j.find(key);
    // A missing field counts as success and leaves `out` alone, so whatever the caller put there
    // is the default. A field that must be present needs its own check before this call.
    if (it == j.end()) return true;
    if (!it->is_number()) return Fail(Join(where, key), "is not a number");
    double v = it->get<double>();
    // Both limits are allowed values. The test is made on the double, before narrowing to float.
    if (!std::isfinite(v) || v < lo || v > hi) {
        std::ostringstream why;
        why << "is " << v << ", outside " << lo << " to " << hi;
        return Fail(Join(where, key), why.str());
    }
    out = static_cast<float>(v);
    return true;
}

std::optional<float> SynthRecipeParser::NoteFrequency(const std::string& text) {
    // Semitones above C, because octave numbers change at C and not at A.
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2) return std::nullopt;
    char letter = text[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (text[i] == '#') {
        ++semitone;
        ++i;
    } else if (text[i] == 'b') {
        --semitone;
        ++i;
    }
    // Exactly one digit must remain after the letter and its sharp or flat. The length is compared
    // first, so "C#" is refused before the missing digit would be read.
    if (i + 1 != text.size() || text[i] < '0' || text[i] > '8') return std::nullopt;
    int octave = text[i] - '0';
    // A4 gives 12 * 5 + 9 = 69, the 440 Hz reference; C4 gives 60, nine semitones lower, so 440 *
    // 2^(-9/12) = 261.63. The octave goes with the written letter: "Cb4" is 59, the same pitch as
    // "B3".
    int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

bool SynthRecipeParser::ParseLayer(const Json& j, const std::string& where, SynthLayer& out, bool inTrack) {
    if (!j.is_object()) return Fail(where, "is not an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!kLayerKeys.count(it.key()) && !(inTrack && kTrackKeys.count(it.key())))
            unknown_.push_back(Join(where, it.key()));
    }
    if (auto w = j.find("wave"); w != j.end()) {
        if (!w->is_string()) return Fail(Join(where, "wave"), "is not a text");
        auto wave = WaveformNames::Parse(w->get<std::string>());
        if (!wave) return Fail(Join(where, "wave"), "unknown wave \"" + w->get<std::string>() + "\"");
        out.wave = *wave;
    }
    if (!Number(j, "freq", where, 1.0f, 20000.0f, out.freq)) return false;
    // Without a freqEnd the pitch must stay level. Left at the struct's 440, a layer with only
    // freq 880 would slide down an octave.
    out.freqEnd = out.freq;
    if (!Number(j, "freqEnd", where, 1.0f, 20000.0f, out.freqEnd)) return false;
    if (!Number(j, "duty", where, 0.05f, 0.95f, out.duty)) return false;
    // A one-shot layer has to state its duration. In a track the notes carry their own lengths in
    // beats, so neither duration nor delay is read there.
    if (!inTrack) {
        if (!j.contains("duration")) return Fail(Join(where, "duration"), "is missing");
        if (!Number(j, "duration", where, 0.001f, 30.0f, out.duration)) return false;
        if (!Number(j, "delay", where, 0.0f, 30.0f, out.delay)) return false;
    }
    if (!Number(j, "gain", where, 0.0f, 4.0f, out.gain)) return false;
    if (!Number(j, "vibratoRate", where, 0.0f, 100.0f, out.vibratoRate)) return false;
    if (!Number(j, "vibratoDepth", where, 0.0f, 24.0f, out.vibratoDepth)) return false;
    if (!Number(j, "lowpass", where, 0.0f, 22050.0f, out.lowpass)) return false;
    if (!Number(j, "lowpassEnd", where, 0.0f, 22050.0f, out.lowpassEnd)) return false;
    if (!Number(j, "drive", where, 0.0f, 50.0f, out.drive)) return false;
    if (!Number(j, "attack", where, 0.0f, 30.0f, out.envelope.attack)) return false;
    if (!Number(j, "decay", where, 0.0f, 30.0f, out.envelope.decay)) return false;
    if (!Number(j, "sustain", where, 0.0f, 1.0f, out.envelope.sustain)) return false;
    if (!Number(j, "release", where, 0.0f, 30.0f, out.envelope.release)) return false;
    return true;
}

// Tokens are split at white space, each being a pitch with an optional ":beats". "C4+E4:2" is a
// chord of two frequencies lasting 2 beats, "-:0.5" a rest of half a beat, and a token without a
// colon keeps SynthNote's default length.
bool SynthRecipeParser::ParseNotes(const Json& j, const std::string& where, std::vector<SynthNote>& out) {
    if (!j.is_string()) return Fail(where, "is not a text of notes");
    std::istringstream in(j.get<std::string>());
    std::string token;
    int index = 0;
    while (in >> token) {
        ++index;
        const std::string at = where + " note " + std::to_string(index) + " \"" + token + "\"";
        SynthNote note;
        std::string pitch = token;
        if (size_t colon = token.find(':'); colon != std::string::npos) {
            pitch = token.substr(0, colon);
            std::string beats = token.substr(colon + 1);
            char* end = nullptr;
            double b = std::strtod(beats.c_str(), &end);
            // The number must use up all the text after the first colon, so "C4:1:2" fails at the
            // second one. Zero is refused as well as negative lengths.
            if (beats.empty() || *end != '\0' || !std::isfinite(b) || b <= 0.0 || b > 64.0)
                return Fail(at, "has no valid number of beats");
            note.beats = static_cast<float>(b);
        }
        if (pitch == "-") {
            // a rest
        } else if (pitch == "x") {
            // Zero can serve as a marker because NoteFrequency yields only positive values. Parse
            // replaces it, since the voice is not known in here.
            note.freqs.push_back(0.0f);  // filled with the voice's own pitch below
        } else {
            std::istringstream chord(pitch);
            std::string part;
            while (std::getline(chord, part, '+')) {
                auto f = NoteFrequency(part);
                if (!f) return Fail(at, "\"" + part + "\" is not a note");
                note.freqs.push_back(*f);
            }
        }
        out.push_back(std::move(note));
    }
    if (out.empty()) return Fail(where, "has no notes");
    return true;
}

std::optional<SynthRecipe> SynthRecipeParser::Parse(const Json& entry) {
    error_.clear();
    unknown_.clear();
    SynthRecipe recipe;
    auto layers = entry.find("layers");
    auto tracks = entry.find("tracks");
    // True when both are missing or both are present, so exactly one gets through. An entry that
    // is not an object finds neither and is refused here too.
    if ((layers == entry.end()) == (tracks == entry.end())) {
        Fail("", "needs either \"layers\" or \"tracks\"");
        return std::nullopt;
    }
    if (auto loop = entry.find("loop"); loop != entry.end()) {
        if (!loop->is_boolean()) {
            Fail("loop", "is not true or false");
            return std::nullopt;
        }
        recipe.loop = loop->get<bool>();
    }
    if (auto seed = entry.find("seed"); seed != entry.end()) {
        // Refuses negative numbers and fractions, such as -1 or 1.5.
        if (!seed->is_number_unsigned()) {
            Fail("seed", "is not a whole number");
            return std::nullopt;
        }
        recipe.seed = seed->get<uint32_t>();
    }
    if (layers != entry.end()) {
        if (!layers->is_array() || layers->empty()) {
            Fail("layers", "is not a list of layers");
            return std::nullopt;
        }
        for (size_t i = 0; i < layers->size(); ++i) {
            SynthLayer layer;
            if (!ParseLayer((*layers)[i], "layers[" + std::to_string(i) + "]", layer, false))
                return std::nullopt;
            recipe.layers.push_back(layer);
        }
        return recipe;
    }
    if (!tracks->is_array() || tracks->empty()) {
        Fail("tracks", "is not a list of tracks");
        return std::nullopt;
    }
    // Checked apart because Number would accept a missing bpm and quietly keep the recipe's
    // default tempo.
    if (!entry.contains("bpm")) {
        Fail("bpm", "is missing");
        return std::nullopt;
    }
    if (!Number(entry, "bpm", "", 20.0f, 400.0f, recipe.bpm)) return std::nullopt;
    for (size_t i = 0; i < tracks->size(); ++i) {
        const std::string where = "tracks[" + std::to_string(i) + "]";
        const Json& t = (*tracks)[i];
        SynthTrack track;
        if (!ParseLayer(t, where, track.voice, true)) return std::nullopt;
        if (!t.contains("notes")) {
            Fail(where + ".notes", "is missing");
            return std::nullopt;
        }
        if (!ParseNotes(t["notes"], where + ".notes", track.notes)) return std::nullopt;
        // Gives each "x" its pitch, which needs the voice parsed first: with a voice freq of 110,
        // "x:2" becomes 110 Hz for 2 beats. Rests have no frequencies and stay as they are.
        for (SynthNote& n : track.notes) {
            for (float& f : n.freqs)
                if (f == 0.0f) f = track.voice.freq;
        }
        recipe.tracks.push_back(std::move(track));
    }
    return recipe;
}

}  // namespace hl
