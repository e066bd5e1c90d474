// Texts about the tax regime that every form's translation file carries alike.

/** Why the regime choice of a return filed u/s 139(4) is shown but cannot be changed (the form fixes it to the new regime). */
export const REGIME_LOCKED_BELATED =
  'This is a belated return (section 139(4)): after the due date the new tax regime applies, and opting out of it is not offered.';

/** The same in Hindi. */
export const REGIME_LOCKED_BELATED_HI =
  'यह विलंबित रिटर्न (धारा 139(4)) है: नियत तिथि के बाद नई कर व्यवस्था लागू होती है, और उससे बाहर निकलने का विकल्प नहीं दिया जाता।';
