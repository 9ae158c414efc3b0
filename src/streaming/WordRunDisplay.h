#pragma once
// A ticker of congratulation lines ("恭喜138****0417获得了5000金币") that run right to left and come
// back at the right with a new line whenever they have run out at the left. The middle text and the
// weighted prizes come from a row of WordRunDisplayData, the masked numbers from RandomPhoneNumData.
// The lines are drawn at random; no game event produces them. A line's text is built only when it comes
// back, into a buffer the line keeps, so a frame allocates nothing.
#include "platform/engine/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace hl {

class TextMesh;

class WordRunDisplay : public Component {
  public:
    // Redraws of a phone row before a line settles for kFallbackPhoneNum.
    static constexpr int kMaxPhoneDraws = 32;
    static constexpr const char* kFallbackPhoneNum = "138****0000";

    int id = 1;
    int PhoneNumAmount = 10000;
    std::vector<TextMesh*> TextList;
    float TextLength = 320.0f;
    float FirstTextX = 450.0f;
    float TextHideX = 600.0f;
    float Speed = 50.0f;
    std::string getText;
    std::vector<int> weightList;
    std::vector<std::string> resultTextList;

    // The phone row look-up (RandomPhoneNumData by default); tests hand in their own.
    std::function<std::string(int)> phoneLookup;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Load(const Fields& fields) override;

    // Reads getText, weightList and resultTextList from row `id` of WordRunDisplayData.
    void LoadRow();
    // The prize for a draw r of 0..sum of weights: the first entry whose running sum reaches r; -1 with
    // no weights.
    static int ChoosePrize(const std::vector<int>& weights, int r);
    // Rows drawn from 1..PhoneNumAmount until one holds an 11-character number, at most kMaxPhoneDraws
    // times; then kFallbackPhoneNum, logged once.
    std::string DrawPhoneNum();
    // "恭喜" + number + getText + prize, written into `out`.
    void MakeLineText(std::string& out);
    // One frame of the ticker.
    void Step(float deltaTime);

  private:
    void GiveNewText(size_t line);

    std::vector<std::string> buffers_;  // one per line, kept between lines
    bool fallbackLogged_ = false;
};

}  // namespace hl
