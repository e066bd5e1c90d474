// A Schedule 112A file of `rows` scrips in the template's columns, half bought
// before 1 February 2018 (grandfathered) and half after; the computed columns
// are left empty for the formulas.
export function scripFile(header: string, rows: number): string {
  const lines = [header];
  for (let i = 0; i < rows; i++) {
    const isin = `INE${String(i).padStart(9, '0')}`;
    lines.push([i % 2 ? 'AE' : 'BE', isin, `Scrip ${i}`, `${10 + (i % 50)}`, `${100 + (i % 900)}.5`, '', '', `${900 + i}`, '', `${95 + (i % 700)}.25`, '', `${i % 40}`, '', ''].join(','));
  }
  return lines.join('\n');
}
