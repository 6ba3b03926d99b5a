#include "options.h"

#include <stdexcept>

namespace assetconv {

namespace {

int parseNumber(const std::string& text, const std::string& option) {
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || value < 0) {
        throw std::invalid_argument(option + " wants a number, not '" + text + "'");
    }
    return value;
}

class ArgReader {
  public:
    explicit ArgReader(const std::vector<std::string>& args) : args_(args) {}
    bool done() const { return next_ >= args_.size(); }
    const std::string& take() { return args_[next_++]; }
    const std::string& value(const std::string& option) {
        if (done()) {
            throw std::invalid_argument(option + " needs a value");
        }
        return take();
    }

  private:
    const std::vector<std::string>& args_;
    size_t next_ = 0;
};

void parseSize(const std::string& text, Rules& rules) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        throw std::invalid_argument("--size wants WIDTHxHEIGHT, not '" + text + "'");
    }
    rules.width = parseNumber(text.substr(0, x), "--size");
    rules.height = parseNumber(text.substr(x + 1), "--size");
}

void parseOne(const std::string& option, ArgReader& reader, Options& o) {
    if (option == "--header") {
        o.headerPath = reader.value(option);
    } else if (option == "--source") {
        o.sourcePath = reader.value(option);
    } else if (option == "--namespace") {
        o.cppNamespace = reader.value(option);
    } else if (option == "--size") {
        parseSize(reader.value(option), o.rules);
    } else if (option == "--forbid") {
        o.rules.forbiddenColours.push_back(parseNumber(reader.value(option), option));
    } else if (option == "--allow") {
        o.rules.allowedColours.push_back(parseNumber(reader.value(option), option));
    } else if (option == "--max-component") {
        o.rules.maxComponent = parseNumber(reader.value(option), option);
    } else if (option == "--same-palette-as") {
        o.rules.samePaletteAs = reader.value(option);
    } else if (option == "--pixels") {
        o.pixelSymbol = reader.value(option);
        const std::string& name = reader.value(option);
        const std::optional<Layout> layout = parseLayout(name);
        if (!layout) {
            throw std::invalid_argument("unknown layout '" + name + "'");
        }
        o.layout = *layout;
    } else if (option == "--palette") {
        o.paletteSymbol = reader.value(option);
    } else if (option == "--palette-entries") {
        o.paletteEntries = parseNumber(reader.value(option), option);
        o.rules.paletteEntries = o.paletteEntries;
    } else if (!option.empty() && option[0] == '-') {
        throw std::invalid_argument("unknown option " + option);
    } else if (o.input.empty()) {
        o.input = option;
    } else {
        throw std::invalid_argument("more than one input file");
    }
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    ArgReader reader(args);
    while (!reader.done()) {
        parseOne(reader.take(), reader, o);
    }
    if (o.input.empty() || o.headerPath.empty() || o.sourcePath.empty() || o.cppNamespace.empty()) {
        throw std::invalid_argument("an input, --header, --source and --namespace are needed");
    }
    if (!o.pixelSymbol && !o.paletteSymbol) {
        throw std::invalid_argument("nothing to write: give --pixels or --palette");
    }
    if (o.paletteEntries < 1 || o.paletteEntries > 256) {
        throw std::invalid_argument("--palette-entries must be 1 to 256");
    }
    return o;
}

}  // namespace assetconv
