/*
 * Turns the text of a plan into a Plan, one line at a time: Read cuts off the comment, splits the
 * rest into words and hands them to the Parser, which picks a method by the first word. That
 * method takes its values in order from a LineReader, which throws a PlanError with file and line
 * number at the first word that is missing or malformed. Lines may come in any order, except that
 * buildings, parks, supplies, streets and poles join the district line read last before them. Only
 * the form of the words is judged here; numbers are stored without a range check.
 */
#include "PlanReader.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include <fmt/format.h>

namespace cities {
namespace {

// A cursor over the words of one line. The plan is held only for its file name in messages; the
// values read go back to the caller, which stores them.
class LineReader {
public:
    LineReader(Plan& plan, std::vector<std::string> words, int line)
        : plan_(plan), words_(std::move(words)), line_(line) {}

    // Gives messages such as "a.plan:12: unknown statement 'x'". It never returns, so callers go
    // on without an else branch.
    [[noreturn]] void Fail(std::string_view what) const {
        throw PlanError(fmt::format("{}:{}: {}", plan_.file, line_, what));
    }
    bool AtEnd() const { return next_ >= words_.size(); }
    // Returns the next word and steps past it. The reference stays good while the reader lives,
    // because words_ does not change after construction. The message quotes words_[0], so a reader
    // needs at least the keyword.
    const std::string& Word(std::string_view what) {
        if (AtEnd()) Fail(fmt::format("'{}' wants {}", words_[0], what));
        return words_[next_++];
    }
    bool Peek(std::string_view word) const { return !AtEnd() && words_[next_] == word; }
    float Number(std::string_view what) {
        const std::string& word = Word(what);
        std::istringstream in(word);
        // The classic locale keeps the point as decimal sign, whatever the global locale of the
        // program is.
        in.imbue(std::locale::classic());
        float value = 0;
        in >> value;
        // The stream must have used up the whole word: "1.5" passes, while "1.5m" stops at the m,
        // is not at its end and fails.
        if (in.fail() || !in.eof()) Fail(fmt::format("{} is not a number: '{}'", what, word));
        return value;
    }
    int Integer(std::string_view what) {
        const std::string& word = Word(what);
        int value = 0;
        // from_chars takes a minus but no plus, and stops at the first character that does not
        // fit. "12a" and "3.0" therefore fail on the end pointer, and a number too big for int
        // fails on the error code.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size())
            Fail(fmt::format("{} is not a whole number: '{}'", what, word));
        return value;
    }
    // Separate statements fix the order x, y, z; as arguments of one function call the reads could
    // run in any order.
    Vec3f Vector(std::string_view what) {
        Vec3f v;
        v.x = Number(what);
        v.y = Number(what);
        v.z = Number(what);
        return v;
    }
    // Column first, then row. Negative numbers pass.
    BlockRef Block() {
        BlockRef block;
        block.x = Integer("a block column");
        block.z = Integer("a block row");
        return block;
    }
    char Lot() {
        const std::string& word = Word("a lot a, b, c or d");
        if (word.size() != 1 || word[0] < 'a' || word[0] > 'd')
            Fail(fmt::format("'{}' is no lot: use a, b, c or d", word));
        return word[0];
    }
    // Called after every statement, so a surplus word is an error instead of being silently
    // dropped.
    void Done() const {
        if (!AtEnd()) Fail(fmt::format("'{}' does not belong here", words_[next_]));
    }
    int line() const { return line_; }

private:
    Plan& plan_;
    std::vector<std::string> words_;
    int line_;
    // Starts at 1 because word 0 is the keyword, which the Parser has already used.
    size_t next_ = 1;
};

// One Parser serves the whole plan, since slots_ must carry over from line to line.
class Parser {
public:
    explicit Parser(Plan& plan) : plan_(plan) {}

    void Line(LineReader& in, const std::string& keyword) {
        // A new statement needs a method of this signature and an entry here; the table is built
        // once, on first use.
        static const std::map<std::string, void (Parser::*)(LineReader&), std::less<>> statements = {
            {"city", &Parser::City},         {"style", &Parser::Style},       {"camera", &Parser::Camera},
            {"bounds", &Parser::Bounds},     {"sun", &Parser::Sun},           {"grid", &Parser::Grid},
            {"shore", &Parser::Shore},       {"district", &Parser::District}, {"building", &Parser::Building},
            {"street", &Parser::Street},     {"park", &Parser::Park},         {"supply", &Parser::Supply},
            {"transit", &Parser::Transit},   {"avenue", &Parser::Avenue},     {"river", &Parser::River},
            {"railway", &Parser::Railway},   {"closed", &Parser::Closed},     {"plaza", &Parser::Plaza},
            {"tram", &Parser::Tram},         {"harbour", &Parser::Harbour},   {"poles", &Parser::Poles},
            {"diagonal", &Parser::Diagonal},
        };
        const auto found = statements.find(keyword);
        if (found == statements.end()) in.Fail(fmt::format("unknown statement '{}'", keyword));
        (this->*found->second)(in);
        in.Done();
    }

private:
    // Statements that set a plain field, like this one, let a later line replace an earlier one;
    // those that append to a list add up.
    void City(LineReader& in) { plan_.city = in.Integer("the city number"); }
    void Style(LineReader& in) { plan_.style = in.Integer("the style number"); }
    void Camera(LineReader& in) {
        plan_.cameraPosition = in.Vector("the camera position");
        if (in.Word("'rotation'") != "rotation") in.Fail("the camera position is followed by 'rotation'");
        plan_.cameraRotation = in.Vector("the camera rotation");
    }
    void Bounds(LineReader& in) {
        plan_.boundsMin[0] = in.Number("the least x");
        plan_.boundsMin[1] = in.Number("the least z");
        plan_.boundsMax[0] = in.Number("the greatest x");
        plan_.boundsMax[1] = in.Number("the greatest z");
    }
    void Sun(LineReader& in) { plan_.sun = in.Vector("the direction towards the sun"); }
    void Grid(LineReader& in) {
        plan_.gridX = in.Number("the x of the grid's corner");
        plan_.gridZ = in.Number("the z of the grid's corner");
        plan_.columns = in.Integer("the number of columns");
        plan_.rows = in.Integer("the number of rows");
    }
    void Shore(LineReader& in) {
        PlanShore shore;
        shore.line = in.line();
        shore.side = Side(in);
        shore.at = in.Number("where the water begins");
        plan_.shores.push_back(shore);
    }
    void Transit(LineReader& in) {
        PlanTransit transit;
        transit.line = in.line();
        transit.block = in.Block();
        transit.name = in.Word("the road piece's name");
        plan_.transits.push_back(std::move(transit));
    }
    static char Axis(LineReader& in) {
        const std::string& axis = in.Word("an axis x or z");
        if (axis != "x" && axis != "z") in.Fail(fmt::format("'{}' is no axis: use x or z", axis));
        return axis[0];
    }
    static char Side(LineReader& in) {
        const std::string& side = in.Word("a side n, e, s or w");
        // The length test comes with the search because find looks at the first letter only:
        // without it "north" would pass as n.
        if (side.size() != 1 || std::string_view("nesw").find(side[0]) == std::string_view::npos)
            in.Fail(fmt::format("'{}' is no side", side));
        return side[0];
    }
    // Avenues, rivers and railways share one list and differ by kind. The returned reference holds
    // only until the next line is appended, so use it within the same statement.
    PlanLine& WideLine(LineReader& in, std::string kind) {
        PlanLine line;
        line.line = in.line();
        line.axis = Axis(in);
        line.index = in.Integer("the grid line");
        line.kind = std::move(kind);
        plan_.lines.push_back(std::move(line));
        return plan_.lines.back();
    }
    void Avenue(LineReader& in) { WideLine(in, "avenue"); }
    void River(LineReader& in) { WideLine(in, "river"); }
    void Railway(LineReader& in) {
        PlanLine& line = WideLine(in, "railway");
        // A railway without stations is complete after its grid line.
        if (in.AtEnd()) return;
        if (in.Word("'stations'") != "stations") in.Fail("the railway's line is followed by 'stations'");
        while (!in.AtEnd()) line.stations.push_back(in.Integer("a station's block"));
    }
    void Closed(LineReader& in) {
        // Braces evaluate from left to right, so the block is read here and the side after it,
        // matching the order of the words.
        PlanSide side{in.line(), in.Block(), 's'};
        side.side = Side(in);
        plan_.closed.push_back(side);
    }
    void Diagonal(LineReader& in) {
        PlanDiagonal d;
        d.line = in.line();
        d.from = in.Block();
        d.to = in.Block();
        plan_.diagonals.push_back(d);
    }
    void Plaza(LineReader& in) { plan_.plazas.push_back({in.line(), in.Block()}); }
    void Tram(LineReader& in) {
        PlanTram tram;
        tram.line = in.line();
        tram.axis = Axis(in);
        tram.index = in.Integer("the grid line");
        tram.from = in.Integer("the first block");
        tram.to = in.Integer("the last block");
        plan_.trams.push_back(tram);
    }
    void Harbour(LineReader& in) {
        PlanHarbour harbour;
        harbour.line = in.line();
        harbour.from = in.Number("where the harbour begins");
        harbour.to = in.Number("where it ends");
        plan_.harbours.push_back(harbour);
    }
    void Poles(LineReader& in) {
        PlanPoles poles;
        poles.line = in.line();
        poles.block = in.Block();
        poles.side = Side(in);
        if (in.AtEnd()) in.Fail("wants at least one uid");
        while (!in.AtEnd()) poles.uids.push_back(in.Integer("a pole uid"));
        Current(in).poles.push_back(std::move(poles));
    }
    void District(LineReader& in) {
        PlanDistrict district;
        district.line = in.line();
        district.uid = in.Integer("the district uid");
        district.level = in.Integer("the district level");
        district.name = in.Word("the district name");
        district.from = in.Block();
        district.to = in.Block();
        plan_.districts.push_back(std::move(district));
    }
    // The reference is good until the next district line, which may move the list's elements.
    PlanDistrict& Current(LineReader& in) {
        if (plan_.districts.empty()) in.Fail("a district line comes first");
        return plan_.districts.back();
    }
    void Building(LineReader& in) {
        PlanBuilding b;
        b.line = in.line();
        b.uid = in.Integer("the building uid");
        b.operation = in.Word("the building operation");
        b.variant = in.Integer("the model variant");
        b.block = in.Block();
        b.lot = in.Lot();
        // Properties may come in any order, and a repeated one replaces the earlier value. "ext"
        // takes all remaining words, so it has to be last: "ext A floors 3" gives the extensions
        // A, floors and 3.
        while (!in.AtEnd()) {
            const std::string& key = in.Word("a property");
            if (key == "floors")
                b.floors = in.Integer("the floors");
            else if (key == "size")
                b.size = in.Vector("the size");
            else if (key == "flags")
                b.flags = in.Integer("the utility flags");
            else if (key == "ext") {
                while (!in.AtEnd()) b.extensions.push_back(in.Word("an extension"));
            } else
                in.Fail(fmt::format("unknown building property '{}'", key));
        }
        Current(in).buildings.push_back(std::move(b));
    }
    // Appends uid and kind pairs to the current district. A street passes lot 0, which no real lot
    // letter equals, so its count stays apart from those of the block's lots.
    void Elements(LineReader& in, BlockRef block, char lot, bool supply) {
        auto& district = Current(in);
        // A park keeps the middle of its lot for the district's statue.
        int& slot = slots_.try_emplace({block.x, block.z, lot}, supply || lot == 0 ? 0 : 1).first->second;
        if (in.AtEnd()) in.Fail("wants at least one uid and kind");
        while (!in.AtEnd()) {
            PlanElement e;
            e.line = in.line();
            e.uid = in.Integer("an element uid");
            e.kind = in.Word("the element's kind");
            e.supply = supply;
            e.block = block;
            e.lot = lot;
            // The count lives in slots_, so several lines for one place continue it: a park line
            // with two elements gives them slots 1 and 2, and the next line for that lot starts at
            // 3. The starting number is set only by the first line for the place.
            e.slot = slot++;
            district.elements.push_back(std::move(e));
        }
    }
    void Street(LineReader& in) {
        const BlockRef block = in.Block();
        Elements(in, block, 0, false);
    }
    // A park may stand without elements, whereas a supply lot needs at least one, because Elements
    // refuses an empty rest.
    void Park(LineReader& in) {
        PlanLot lot{in.line(), in.Block(), 0};
        lot.lot = in.Lot();
        Current(in).parks.push_back(lot);
        if (!in.AtEnd()) Elements(in, lot.block, lot.lot, false);
    }
    void Supply(LineReader& in) {
        PlanLot lot{in.line(), in.Block(), 0};
        lot.lot = in.Lot();
        Current(in).supplies.push_back(lot);
        Elements(in, lot.block, lot.lot, true);
    }

    Plan& plan_;
    // The next free slot for each block column, block row and lot.
    std::map<std::tuple<int, int, char>, int> slots_;
};

// Splits at any white space, so the carriage return of a Windows line ending vanishes too. There
// is no quoting: a name cannot contain a blank.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

Plan PlanReader::Read(std::string_view text, std::string file) {
    Plan plan;
    // Set before any line is parsed, because Fail reads the name from the plan.
    plan.file = std::move(file);
    Parser parser(plan);
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before empty lines are skipped, so that messages give the true line of the file.
        ++number;
        // Without a '#', find returns npos and the whole line is kept. A '#' inside a word cuts
        // there as well.
        line = line.substr(0, line.find('#'));
        auto words = Split(line);
        if (words.empty()) continue;
        // Copied, because words is moved away on the next line.
        const std::string keyword = words[0];
        LineReader in(plan, std::move(words), number);
        parser.Line(in, keyword);
    }
    return plan;
}

// The path also serves as the file name in later messages.
Plan PlanReader::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PlanError(fmt::format("{}: cannot be read", path));
    std::ostringstream text;
    text << in.rdbuf();
    return Read(text.str(), path);
}

}  // namespace cities
