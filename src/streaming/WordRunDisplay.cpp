/*
 * Runs a row of text lines leftwards at a constant speed and gives a line new random text each
 * time it wraps to the right. Load resolves the text objects, Awake reads the prize row, OnEnable
 * lays the lines out and fills them, and Update moves them through Step. The prize row has to be
 * read before a line is built, because MakeLineText draws from weightList and resultTextList.
 * These two lists run in parallel: an index drawn from the weights picks the prize text.
 */
#include "streaming/WordRunDisplay.h"

#include "data/RandomPhoneNumData.h"
#include "data/WordRunDisplayData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/TextMesh.h"

namespace hl {

void WordRunDisplay::Load(const Fields& fields) {
    fields.Get("id", id);
    fields.Get("PhoneNumAmount", PhoneNumAmount);
    fields.Get("TextLength", TextLength);
    fields.Get("FirstTextX", FirstTextX);
    fields.Get("TextHideX", TextHideX);
    fields.Get("Speed", Speed);
    std::vector<std::string> paths;
    if (fields.Get("TextList", paths)) {
        // Cleared only once the key has been read, so a template without it keeps the present
        // list. Paths that fail are skipped and the later lines close up, since positions go by
        // index.
        TextList.clear();
        for (const std::string& path : paths) {
            GameObject* go = fields.ResolvePath(path);
            TextMesh* text = go ? go->GetComponent<TextMesh>() : nullptr;
            if (text) TextList.push_back(text);
            else fields.Error("TextList", "'" + path + "' is not an object with a text");
        }
    }
}

void WordRunDisplay::Awake() {
    LoadRow();
}

void WordRunDisplay::LoadRow() {
    const WordRunDisplayData& table = WordRunDisplayData::Instance();
    getText = table.GetGetText(id);
    weightList = table.GetWeightList(id);
    resultTextList = table.GetItemList(id);
    if (weightList.size() != resultTextList.size()) {
        Log::Error("prize ticker: {} row {} has {} weights for {} prizes; a prize beyond the list shows nothing",
                   table.GetFileName(), id, weightList.size(), resultTextList.size());
    }
    const RandomPhoneNumData& phones = RandomPhoneNumData::Instance();
    // A supplied phoneLookup replaces the table, whose row count then has no bearing.
    if (!phoneLookup && phones.GetDataRow() < PhoneNumAmount) {
        Log::Warning("prize ticker on '{}': PhoneNumAmount {} is more than the {} rows of {}; rows beyond are "
                     "drawn again",
                     gameObject() ? gameObject()->name : std::string("?"), PhoneNumAmount, phones.GetDataRow(),
                     phones.GetFileName());
    }
}

void WordRunDisplay::OnEnable() {
    buffers_.resize(TextList.size());
    for (size_t i = 0; i < TextList.size(); ++i) {
        Transform* t = TextList[i]->transform();
        glm::vec3 p = t->localPosition();
        // With the default values the lines start at 450, 770, 1090 and so on.
        p.x = FirstTextX + static_cast<float>(i) * TextLength;
        t->SetLocalPosition(p);
        GiveNewText(i);
    }
}

void WordRunDisplay::Update() {
    Step(Time::deltaTime());
}

void WordRunDisplay::Step(float deltaTime) {
    // The wrap point: three lines of 320 with TextHideX 600 give 600 - 960 = -360, so a full trip
    // spans one TextLength for every line in the list.
    const float restartAt = TextHideX - static_cast<float>(TextList.size()) * TextLength;
    for (size_t i = 0; i < TextList.size(); ++i) {
        Transform* t = TextList[i]->transform();
        glm::vec3 p = t->localPosition();
        if (p.x <= restartAt) {
            p.x = TextHideX;
            GiveNewText(i);
        }
        p.x -= Speed * deltaTime;
        t->SetLocalPosition(p);
    }
}

void WordRunDisplay::GiveNewText(size_t line) {
    // Step can be called without OnEnable having sized the buffers, so the size is checked here
    // too.
    if (buffers_.size() < TextList.size()) buffers_.resize(TextList.size());
    std::string& buffer = buffers_[line];
    MakeLineText(buffer);
    TextList[line]->text.assign(buffer);
}

int WordRunDisplay::ChoosePrize(const std::vector<int>& weights, int r) {
    int sum = 0;
    // Weights 10, 30, 60 turn r 0..10 into entry 0, 11..40 into entry 1 and 41..100 into entry 2.
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return static_cast<int>(i);
    }
    // Reached with weights present only when r is above their sum; the last entry is taken then.
    return weights.empty() ? -1 : static_cast<int>(weights.size()) - 1;
}

std::string WordRunDisplay::DrawPhoneNum() {
    // With PhoneNumAmount below 1 the loop body never runs and the fallback is used at once.
    for (int draw = 0; draw < kMaxPhoneDraws && PhoneNumAmount >= 1; ++draw) {
        const int row = Random::Range(1, PhoneNumAmount + 1);
        std::string num = phoneLookup ? phoneLookup(row) : RandomPhoneNumData::Instance().GetPhoneNum(row);
        if (RandomPhoneNumData::CharacterCount(num) == RandomPhoneNumData::kPhoneNumLength) return num;
    }
    if (!fallbackLogged_) {
        fallbackLogged_ = true;
        const std::string name = gameObject() ? gameObject()->name : std::string("?");
        const std::string& table = RandomPhoneNumData::Instance().GetFileName();
        if (PhoneNumAmount < 1)
            Log::Error("prize ticker on '{}': PhoneNumAmount is {}, so no row of {} can be drawn; showing {}", name,
                       PhoneNumAmount, table, kFallbackPhoneNum);
        else
            Log::Error("prize ticker on '{}': {} has no 11-character PhoneNum in rows 1..{} after {} draws; showing {}",
                       name, table, PhoneNumAmount, kMaxPhoneDraws, kFallbackPhoneNum);
    }
    return kFallbackPhoneNum;
}

void WordRunDisplay::MakeLineText(std::string& out) {
    int sum = 0;
    for (int w : weightList)
        sum += w;
    // The upper bound is exclusive, hence sum + 1. Without weights r is 0, ChoosePrize returns -1
    // and the line ends after getText.
    const int r = Random::Range(0, sum + 1);
    const int prize = ChoosePrize(weightList, r);
    out.assign("恭喜");
    out += DrawPhoneNum();
    out += getText;
    if (prize >= 0 && static_cast<size_t>(prize) < resultTextList.size()) out += resultTextList[static_cast<size_t>(prize)];
}

}  // namespace hl
