// The notes under the donation tables' PAN fields every form that has the tables shows,
// keyed as the field notes are (the field id in lower case, dots as underscores).
import { G80_TABLES, g80Rows, GGC_ROWS } from './ids';

export const noteKey = (id: string) => id.toLowerCase().replace(/\./g, '_');
export const DONEE_PAN_NOTE = 'Enter the PAN of the person to whom the donation is made.';

export const G80_PAN_NOTES: Record<string, string> = Object.fromEntries(G80_TABLES.map((t) => [noteKey(`${g80Rows(t.key)}.DoneePAN`), DONEE_PAN_NOTE]));
export const GGC_PAN_NOTES: Record<string, string> = {
  [noteKey(`${GGC_ROWS}.PoliticalPartyPAN`)]: 'Enter the PAN of the political party to whom the donation is made',
};
