#pragma once
// A demo-like installation for the start-up benchmark, laid out in the Wine
// prefix: the simulator's registry value, its install folder and data folder
// with the add-on registered and active, and the add-on folder with
// Setvora.exe, Product.cfg and its manual, the nine option files, two seasonal
// pairs and two altitude-correction files. The baseline program is copied
// beside Setvora.exe, so both start from the same kind of place.

#include <string>

namespace setvora::bench {

class BenchScene {
public:
    BenchScene(const std::string& setvoraExe, const std::string& baselineExe);
    ~BenchScene();
    BenchScene(const BenchScene&) = delete;
    BenchScene& operator=(const BenchScene&) = delete;

    std::string SetvoraExe() const;
    std::string BaselineExe() const;

private:
    std::string dataFolder_;
};

}  // namespace setvora::bench
