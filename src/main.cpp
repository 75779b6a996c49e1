#include "app/Application.h"

int main(int argc, char** argv) {
    return app::RunMain(std::vector<std::string>(argv + 1, argv + argc), app::GameEntry{});
}
