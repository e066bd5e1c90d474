// Schedule TR: the relief of Schedule FSI summed per country and
// identification number, with the section under which it is claimed.

export type TrSection = '90' | '90A' | '91' | string;

/** What a country's section memory holds between evaluations. */
export interface TrSectionMemory {
  /** The row's section has been looked at once (a loaded section was judged). */
  imported: boolean;
  /** The section last proposed for the country. */
  proposed: string;
  /** The user's choice stands. */
  userChose: boolean;
  /** The user's choice. */
  choice: string;
}

export const EMPTY_TR_MEMORY: TrSectionMemory = { imported: false, proposed: '', userChose: false, choice: '' };

/** Treaty countries claim under section 90, the rest under 91. */
export function trProposedSection(treatyCountry: boolean): TrSection {
  return treatyCountry ? '90' : '91';
}

/**
 * The section a row shows, and the memory after this evaluation. A section
 * already on a loaded row that differs from the proposal is kept as the
 * user's choice; a user's choice lasts until the proposal for the country
 * changes.
 */
export function trSectionFor(
  memory: TrSectionMemory,
  proposal: string,
  rowSection: string,
): { section: string; memory: TrSectionMemory } {
  if (!memory.imported) {
    if (rowSection !== '' && rowSection !== proposal) {
      return { section: rowSection, memory: { imported: true, proposed: proposal, userChose: true, choice: rowSection } };
    }
    memory = { ...memory, imported: true };
  }
  if (memory.userChose) {
    if (proposal !== memory.proposed) {
      return { section: proposal, memory: { ...memory, userChose: false, proposed: proposal } };
    }
    return { section: memory.choice, memory };
  }
  return { section: proposal, memory: { ...memory, proposed: proposal } };
}

/** The memory after the user picks a section. */
export function trUserChoice(memory: TrSectionMemory, choice: string): TrSectionMemory {
  return { ...memory, imported: true, userChose: true, choice };
}

/** The section must be given when relief is claimed on the row. */
export function trSectionRequired(relief: number): boolean {
  return relief > 0;
}

export interface TrRow {
  taxPaid: number;
  relief: number;
  section: string;
}

export interface TrTotals {
  taxPaid: number;
  relief: number;
  /** Relief of rows under section 90 or 90A. */
  reliefTreaty: number;
  /** Relief of rows under section 91. */
  reliefNonTreaty: number;
}

export function trTotals(rows: readonly TrRow[]): TrTotals {
  const t: TrTotals = { taxPaid: 0, relief: 0, reliefTreaty: 0, reliefNonTreaty: 0 };
  for (const r of rows) {
    t.taxPaid += r.taxPaid;
    t.relief += r.relief;
    if (r.section === '90' || r.section === '90A') t.reliefTreaty += r.relief;
    else if (r.section === '91') t.reliefNonTreaty += r.relief;
  }
  return t;
}

/** The refund question is asked once any FSI row names a country. */
export function trRefundQuestionRequired(fsiCountryCodes: readonly string[]): boolean {
  return fsiCountryCodes.some((c) => c !== '');
}

/** The refunded amount and its year are asked only on "YES". */
export function trRefundDetailsShown(flag: string): boolean {
  return flag === 'YES';
}
