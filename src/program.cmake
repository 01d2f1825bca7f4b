# Setvora.exe: a GUI-subsystem program, linked statically (the toolchain's
# -static), with its icon, manifest, version and pictures.
add_executable(Setvora WIN32 ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(Setvora PRIVATE
  setvora_window_win32 setvora_resources setvora_services_win32 setvora_platform_win32 setvora_window setvora_registration
  setvora_services setvora_platform)
# The shipped exe needs no symbols.
target_link_options(Setvora PRIVATE $<$<CONFIG:Release>:-s>)
