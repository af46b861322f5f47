# cmake -Dbuild=<build dir> -Ddestination=<folder> -P install_image.cmake
# Lays out the program as it ships, the build's install image, in a fresh folder.
file(REMOVE_RECURSE "${destination}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${build}" --prefix "${destination}"
                COMMAND_ERROR_IS_FATAL ANY)
