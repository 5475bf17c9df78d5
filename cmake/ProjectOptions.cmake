# Warnings, sanitizers and the include root shared by every target of the project.
function(pinropes_apply_options target)
  target_compile_options(${target} INTERFACE -Wall -Wextra -Wpedantic)
  if(PINROPES_WERROR)
    # g++ 12 reports false -Wrestrict positives in optimised std::string code.
    target_compile_options(${target} INTERFACE -Werror -Wno-error=restrict -Wno-restrict)
  endif()
  if(PINROPES_SANITIZE)
    set(san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(${target} INTERFACE ${san})
    target_link_options(${target} INTERFACE ${san})
  endif()
  target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
endfunction()

# Copies config/ next to the executables so they find it without --config-dir.
# The copy runs on every build, not only when the target relinks, so edited data is never stale;
# executables sharing an output folder share one copy step, so copies never race.
function(pinropes_copy_config target)
  get_target_property(out_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT out_dir)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  string(MAKE_C_IDENTIFIER "config_copy_${out_dir}" copy_target)
  if(NOT TARGET ${copy_target})
    add_custom_target(${copy_target} ALL
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/config ${out_dir}/config
      VERBATIM)
  endif()
  add_dependencies(${target} ${copy_target})
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt, in name order.
function(pinropes_add_component_folders)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT entries)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()
