/*
 * Produces the maker's HTML by handing its settings and grid to GenerateTable.
 */
#include "makers/table_maker.h"

#include "makers/table_generator.h"

namespace qm {

std::string TableMakerModel::Generate() const { return GenerateTable(settings_, grid_); }

}  // namespace qm
