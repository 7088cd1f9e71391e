# Writes the subject area of every catalogue question (number, area, area
# name) as a C++ table, read from the readable catalogue at configure time, so
# the progress overview needs no catalogue at run time. The catalogue's files
# are configure dependencies: a change to one writes the table again.
file(GLOB _areas_sources CONFIGURE_DEPENDS "${BRELVOX_DATA_SOURCE}/catalogue/[0-9][0-9]-*.json")
list(SORT _areas_sources)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_areas_sources})
set(_areas_rows "")
set(_areas_names "")
foreach(_file IN LISTS _areas_sources)
  file(READ "${_file}" _json)
  string(JSON _count LENGTH "${_json}")
  if(_count EQUAL 0)
    continue()
  endif()
  math(EXPR _last "${_count} - 1")
  foreach(_i RANGE ${_last})
    string(JSON _nr GET "${_json}" ${_i} frnr)
    string(JSON _area GET "${_json}" ${_i} bereichid)
    string(APPEND _areas_rows "    {${_nr}, ${_area}},\n")
  endforeach()
  string(JSON _area GET "${_json}" 0 bereichid)
  string(JSON _name GET "${_json}" 0 bereich)
  string(REPLACE "\\" "\\\\" _name "${_name}")
  string(REPLACE "\"" "\\\"" _name "${_name}")
  string(APPEND _areas_names "    {${_area}, \"${_name}\"},\n")
endforeach()
file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/QuestionAreas.inc" CONTENT
"// Generated from data/catalogue at configure time; do not edit.
inline constexpr QuestionArea kQuestionAreas[] = {
${_areas_rows}};
inline constexpr AreaName kAreaNames[] = {
${_areas_names}};
" @ONLY)
