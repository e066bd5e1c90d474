// Values a read-only view never shows in clear: the taxpayer's Aadhaar number,
// wherever a form keeps it, keeps only its last four characters.
import { maskedForm } from '../engine/pipes';

const MASKED = /(^|\.)AadhaarCardNo$/;

/** Whether the field `id` (a concrete id or its key) is shown masked. */
export const isMaskedField = (id: string): boolean => MASKED.test(id);

/** What a read-only view shows for the field's text: masked where the field is. */
export const maskedText = (id: string, text: string): string => (isMaskedField(id) && text !== '' ? maskedForm(text) : text);
