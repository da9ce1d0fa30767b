# The layers, bottom to top. A layer stands only on layers before it in this list; which of
# them it stands on is what its kirvo_layer call names after DEPENDS.
set(KIRVO_LAYERS platform model ui engine prose cli editors shell)

# One static library per layer, linking only the layers it names, all of them below it.
#
# Headers are included as "layer/File.h". Were src/ the include root of every target, a model
# file could include a shell header and compile. So each layer gets a root of its own that
# holds nothing but a link to its folder, and a target sees the roots of the layers it links
# and no other: an include that reaches up names a file that is not there and fails to
# compile. The links are made at configure time and point at the sources themselves, so an
# edited header is seen at once and the build does no more work than before.
function(kirvo_layer name)
  cmake_parse_arguments(L "" "" "DEPENDS" ${ARGN})
  list(JOIN KIRVO_LAYERS " " order)
  list(FIND KIRVO_LAYERS ${name} rank)
  if(rank EQUAL -1)
    message(FATAL_ERROR "${name} is not one of the layers: ${order}")
  endif()
  set(below "")
  foreach(dep ${L_DEPENDS})
    list(FIND KIRVO_LAYERS ${dep} depRank)
    if(depRank EQUAL -1 OR NOT depRank LESS rank)
      message(FATAL_ERROR "The ${name} layer may stand only on layers below it, not on ${dep} "
                          "(bottom to top: ${order})")
    endif()
    list(APPEND below kirvo_${dep})
  endforeach()
  set_property(GLOBAL PROPERTY KIRVO_LAYER_DEPENDS_${name} ${L_DEPENDS})

  set(root ${CMAKE_BINARY_DIR}/layer-include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  if(sources)
    add_library(kirvo_${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    # A layer that has no code yet still takes its place in the chain.
    add_library(kirvo_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(kirvo_${name} ${scope} ${root})
  target_link_libraries(kirvo_${name} ${scope} kirvo_options ${below})
endfunction()

# The layer itself and every layer under it by the links it names.
function(kirvo_layer_closure name out)
  set(closure ${name})
  get_property(deps GLOBAL PROPERTY KIRVO_LAYER_DEPENDS_${name})
  foreach(dep ${deps})
    kirvo_layer_closure(${dep} sub)
    list(APPEND closure ${sub})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

# Tests that the rule holds as built: each layer's target, with the include directories it
# really compiles with, finds a header of every layer it stands on and of no other. A link
# added by hand past kirvo_layer, or src/ put back on the include path, fails them.
function(kirvo_add_layer_rule_tests)
  set(check ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake)
  string(REPLACE ";" "|" layers "${KIRVO_LAYERS}")
  foreach(layer ${KIRVO_LAYERS})
    kirvo_layer_closure(${layer} sees)
    string(REPLACE ";" "|" sees "${sees}")
    get_target_property(type kirvo_${layer} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(includes "$<TARGET_PROPERTY:kirvo_${layer},INTERFACE_INCLUDE_DIRECTORIES>")
    else()
      set(includes "$<TARGET_PROPERTY:kirvo_${layer},INCLUDE_DIRECTORIES>")
    endif()
    set(args -DCOMPILER=${CMAKE_CXX_COMPILER} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
             -DPROBE_DIR=${CMAKE_CURRENT_BINARY_DIR}/layer-probes -DLAYERS=${layers}
             -DLAYER=${layer} -DSEES=${sees})
    add_test(NAME layers.${layer} COMMAND ${CMAKE_COMMAND} ${args}
                                          "-DINCLUDES=$<JOIN:${includes},|>" -P ${check})
    if(layer STREQUAL "model")
      # The check itself must notice a leak: with the whole of src/ on the include path the
      # model would see every layer, and the check has to say so.
      add_test(NAME layers.check_notices_a_layer_seen_from_below
               COMMAND ${CMAKE_COMMAND} ${args} -DPROBE_NAME=leak
                       "-DINCLUDES=$<JOIN:${includes},|>|${PROJECT_SOURCE_DIR}/src" -P ${check})
      set_tests_properties(layers.check_notices_a_layer_seen_from_below
                           PROPERTIES PASS_REGULAR_EXPRESSION "The model layer sees shell/")
    endif()
  endforeach()
endfunction()
