// The list of everything to make. Jobs share nothing and run in any order, on all cores.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/output.h"

namespace qv::art {

class Catalogue {
public:
    // A job that writes any number of files. `name` is what --only matches.
    void add(std::string name, std::function<void(Output&)> work);
    // A job that draws the one picture `name` + ".png".
    void picture(const std::string& name, int width, int height, std::function<void(Canvas&)> draw);

    // Runs the jobs whose name contains `only`. False, after saying why, if one threw or none matched.
    [[nodiscard]] bool run(Output& output, const std::string& only) const;

private:
    struct Job {
        std::string name;
        std::function<void(Output&)> work;
    };

    std::vector<Job> jobs_;
};

}  // namespace qv::art
