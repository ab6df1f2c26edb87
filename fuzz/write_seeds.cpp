// Writes one seed for each row of the message table into the folder it is given: the row's body
// behind the bytes that pick the row.

#include <fstream>
#include <iostream>

#include "input.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const std::vector<Message>& table = message_table();
  for (size_t i = 0; i < table.size(); ++i) {
    const Bytes seed = fuzz::selector(i, false) + table[i].body;
    std::ofstream(folder / table[i].name, std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()),
               static_cast<std::streamsize>(seed.size()));
  }
  std::cout << table.size() << " seeds in " << folder.string() << "\n";
  return 0;
}
