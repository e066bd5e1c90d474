// Schedules DEP and DCG have one layout: a row per block of assets with a rate,
// subtotals for plant and machinery and for buildings, and the total.
export function summaryTable(key: string, object: string, suffix: string, title: string, totalLabel: string): string {
  const row = (name: string, label: string, indent = '    ', mandatory = true) =>
    `${indent}${name} |  | ${mandatory ? 'i!' : 'i'} | samt |  |  |  |  | ${label}`;
  return `
${key} |  | o |  |  |  |  | ${key.toLowerCase()} | ${title}
  ${object} |  | o |  |  |  |  |  | Summary
    PlantMachinerySummary${suffix} |  | o |  |  |  |  |  | 1. Plant and machinery
${row('DeprBlockTot15Percent', 'a. Block entitled for depreciation @ 15 per cent (Schedule DPM - 17i or 18i as applicable)', '      ')}
${row('DeprBlockTot30Percent', 'b. Block entitled for depreciation @ 30 per cent (Schedule DPM - 17ii or 18ii as applicable)', '      ')}
${row('DeprBlockTot40Percent', 'c. Block entitled for depreciation @ 40 per cent (Schedule DPM - 17iii or 18iii as applicable)', '      ')}
${row('DeprBlockTot45Percent', 'd. Block entitled for depreciation @ 45 per cent (Schedule DPM - 17iv or 18iv as applicable)', '      ')}
${row('TotPlntMach', 'e. Total depreciation on plant and machinery (1a + 1b + 1c + 1d)', '      ')}
    BuildingSummary${suffix} |  | o |  |  |  |  |  | 2. Building (not including land)
${row('DeprBlockTot5Percent', 'a. Block entitled for depreciation @ 5 per cent (Schedule DOA - 14ii or 15ii as applicable)', '      ')}
${row('DeprBlockTot10Percent', 'b. Block entitled for depreciation @ 10 per cent (Schedule DOA - 14iii or 15iii as applicable)', '      ')}
${row('DeprBlockTot40Percent', 'c. Block entitled for depreciation @ 40 per cent (Schedule DOA - 14iv or 15iv as applicable)', '      ')}
${row('TotBuildng', 'd. Total depreciation on building (total of 2a + 2b + 2c)', '      ')}
${row('FurnitureSummary', '3. Furniture and fittings (Schedule DOA - 14v or 15v as applicable)', '    ', false)}
${row('IntangibleAssetSummary', '4. Intangible assets (Schedule DOA - 14vi or 15vi as applicable)', '    ', false)}
${row('ShipsSummary', '5. Ships (Schedule DOA - 14vii or 15vii as applicable)', '    ', false)}
${row('TotalDepreciation', totalLabel)}
`;
}
