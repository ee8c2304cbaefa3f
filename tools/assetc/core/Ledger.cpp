#include "tools/assetc/core/Ledger.h"

#include "tools/assetc/core/Files.h"

#include <iomanip>
#include <sstream>

namespace assetc {

Ledger Ledger::load(const std::string& path, const std::string& version)
{
    std::istringstream in(readFile(path).value_or(""));
    Ledger ledger;
    std::string step, word, value;
    while (in >> word >> std::quoted(value)) {
        if (word == "step")
            step = value;
        else if (word == "reads")
            in >> ledger.steps[step].inputs[value];
        else if (word == "writes")
            ledger.steps[step].outputs.push_back(value);
        else if (word == "needs")
            in >> std::quoted(ledger.steps[step].needs[value]);
        else if (word == "version" && value == version)
            return ledger;
    }
    return {};
}

void Ledger::save(const std::string& path, const std::string& version) const
{
    std::ostringstream out;
    for (const auto& [name, entry] : steps) {
        out << "step " << std::quoted(name) << '\n';
        for (const auto& [input, fingerprint] : entry.inputs)
            out << "  reads " << std::quoted(input) << ' ' << fingerprint << '\n';
        for (const std::string& output : entry.outputs)
            out << "  writes " << std::quoted(output) << '\n';
        for (const auto& [need, mistake] : entry.needs)
            out << "  needs " << std::quoted(need) << ' ' << std::quoted(mistake) << '\n';
    }
    out << "version " << std::quoted(version) << '\n';
    writeFile(path, out.str());
}

} // namespace assetc
