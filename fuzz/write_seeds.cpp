// Writes one seed for each of the fuzzer's targets into the folder it is given: a body behind the
// bytes that pick the target. Each seed must decode.

#include <fstream>
#include <iostream>

#include "input.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_seeds FOLDER\n";
    return 2;
  }
  KIV_StartTavimo(1);
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const std::vector<const Message*>& targets = fuzz::targets();
  for (size_t i = 0; i < targets.size(); ++i) {
    const Bytes body = fuzz::seed_of(i);
    if (Decoded(*targets[i], body).result() < 0) {
      std::cerr << targets[i]->name << ": its seed does not decode\n";
      return 1;
    }
    const Bytes seed = fuzz::selector(i, false) + body;
    std::ofstream(folder / targets[i]->name, std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()),
               static_cast<std::streamsize>(seed.size()));
  }
  std::cout << targets.size() << " seeds in " << folder.string() << "\n";
  return 0;
}
