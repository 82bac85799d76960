// trevanel-drive SCRIPT: plays the real game from a script, without a display and on virtual time.

#include "app/TerminalLog.h"
#include "tools/driver/Script.h"

#include <fstream>
#include <iostream>

using namespace Zelmorant::Trevanel;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: trevanel-drive SCRIPT (or - for standard input)\n";
        return 2;
    }
    try {
        const std::string path = argv[1];
        std::ifstream file(path);
        if (path != "-" && !file)
            throw std::runtime_error("cannot read " + path);

        const TerminalLog log;
        Driving::Driver driver;
        Driving::RunScript(driver, path == "-" ? std::cin : file, std::cout);
        driver.Quit();
    } catch (const std::exception& error) {
        std::cerr << "trevanel-drive: " << error.what() << '\n';
        return 1;
    }
}
