/*
 * Builds pseudo-random XML by appending to one string: the root is opened, whole levels are added
 * until the requested size is reached, and the root is closed. A single Dice goes by reference
 * through the helpers, so each draw moves the sequence on, and adding or moving a roll can change
 * all the text after it. Nothing is escaped on the way out, so table entries must already be valid
 * in XML text, attributes and comments.
 */
#include "GameDescription.h"

#include <cstdint>
#include <string>

namespace {

// A small fixed generator: the text must not change between runs or machines.
class Dice {
public:
    // Returns 0 to sides - 1; sides must not be zero. The state wraps modulo 2^64, and the shift
    // keeps its upper 31 bits because the low bits of such a generator repeat in short cycles.
    unsigned roll(unsigned sides) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>(state_ >> 33) % sides;
    }

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

const char* const kClasses[] = {"crate", "barrel", "lamp", "door", "guard", "merchant", "gull", "rope"};
const char* const kWords[] = {"harbour", "lantern", "tide",  "salt",  "rope",    "captain", "fog",  "dock",
                              "gull",    "anchor",  "cargo", "night", "Příbram", "Žďár",    "Łódź", "crâne"};
const char* const kColours[] = {"red", "tan", "#8a9bb0", "0.5, 0.25, 1", "cornflowerblue"};

std::string number(Dice& dice, unsigned whole) {
    return std::to_string(dice.roll(whole)) + "." + std::to_string(dice.roll(100));
}

std::string words(Dice& dice, unsigned count) {
    std::string text;
    for (unsigned i = 0; i < count; ++i) {
        if (i)
            text += ' ';
        text += kWords[dice.roll(sizeof kWords / sizeof *kWords)];
    }
    return text;
}

void appendEntity(std::string& out, Dice& dice, unsigned id) {
    out += "\t\t\t<entity id=\"" + std::to_string(id) + "\" class=\"" +
           kClasses[dice.roll(sizeof kClasses / sizeof *kClasses)] + "\" pos=\"" + number(dice, 500) + ", " +
           number(dice, 20) + ", -" + number(dice, 500) + "\" rot=\"0, 0.7071, 0, 0.7071\"";
    if (dice.roll(3) == 0) {
        out += "\n\t\t\t\thealth=\"" + std::to_string(dice.roll(200)) + "\" tint=\"" +
               kColours[dice.roll(sizeof kColours / sizeof *kColours)] + "\"";
    }
    if (dice.roll(4) == 0) {
        out += ">\n\t\t\t\t<label>" + words(dice, 1 + dice.roll(6)) + " &amp; " + words(dice, 2) +
               "</label>\n\t\t\t\t<script>on_use(&quot;" + words(dice, 1) +
               "&quot;)</script>\n\t\t\t</entity>\n";
    } else {
        out += " />\n";
    }
}

void appendLevel(std::string& out, Dice& dice, unsigned level) {
    // The literal 5 is the length of kColours; the two must change together.
    out += "\t<level id=\"" + std::to_string(level) + "\" name=\"" + words(dice, 3) + "\" music=\"level" +
           std::to_string(level) + ".ogg\" ambient=\"" + kColours[dice.roll(5)] + "\">\n\t\t<!-- " +
           words(dice, 8) + " -->\n\t\t<description>\n\t\t\t" + words(dice, 12) + "\n\t\t\t" +
           words(dice, 10) + " &lt;" + words(dice, 1) + "&gt;\n\t\t</description>\n" + "\t\t<entities>\n";
    // Gives 40 to 119 entities, so ids never reach the next level's range: level 2 ends at 2119 at
    // most.
    const unsigned count = 40 + dice.roll(80);
    for (unsigned i = 0; i < count; ++i)
        appendEntity(out, dice, level * 1000 + i);
    out += "\t\t</entities>\n\t</level>\n";
}

}  // namespace

std::string makeGameDescription(std::size_t minimumBytes) {
    Dice dice;
    std::string out =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<game name=\"Harbour Lights\" version=\"3\">\n"
        "\t<!-- Game description: levels, entities and their scripts. -->\n";
    // The size is tested before each level, so the result may overshoot by most of a level, and a
    // minimum of 0 gives a root without levels.
    for (unsigned level = 1; out.size() < minimumBytes; ++level)
        appendLevel(out, dice, level);
    out += "</game>\n";
    return out;
}
