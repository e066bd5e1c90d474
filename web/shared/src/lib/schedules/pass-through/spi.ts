// Schedule SPI: income of specified persons included in the taxpayer's.

export const SPI_HEADS = ['SA', 'HP', 'CG', 'OS', 'EI'] as const;

export const SPI_AADHAAR_TEXT = 'Invalid Aadhaar. Please enter the valid Aadhaar Number.';

/** Twelve zeros or twelve ones are placeholders, not Aadhaar numbers. */
export function spiAadhaarRefused(aadhaar: string): boolean {
  return aadhaar === '000000000000' || aadhaar === '111111111111';
}
