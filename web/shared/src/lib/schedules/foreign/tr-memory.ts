// The section memory of Schedule TR kept in the engine's working values, one
// set of four per country code.
import { EMPTY_TR_MEMORY, type TrSectionMemory } from './tr';

const keys = (country: string) => ({
  imported: `import_TR_DTAA_${country}`,
  proposed: `TR_O_DTAA_${country}`,
  userChose: `TR_U_DTAA_${country}`,
  choice: `TR_C_DTAA_${country}`,
});

export function readTrMemory(globals: Map<string, unknown>, country: string): TrSectionMemory {
  const k = keys(country);
  if (!globals.has(k.imported)) return EMPTY_TR_MEMORY;
  return {
    imported: globals.get(k.imported) === true,
    proposed: String(globals.get(k.proposed) ?? ''),
    userChose: globals.get(k.userChose) === true,
    choice: String(globals.get(k.choice) ?? ''),
  };
}

export function writeTrMemory(globals: Map<string, unknown>, country: string, m: TrSectionMemory): void {
  const k = keys(country);
  globals.set(k.imported, m.imported);
  globals.set(k.proposed, m.proposed);
  globals.set(k.userChose, m.userChose);
  globals.set(k.choice, m.choice);
}
