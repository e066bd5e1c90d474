// Which validated returns were submitted in this session, so that coming back
// to the submission page does not send the same return a second time.

export class SubmissionMemory {
  // acknowledgement number of validation -> number of the submission reply
  private readonly submitted = new Map<string, string>();

  record(validationAck: string, submissionAck: string): void {
    this.submitted.set(validationAck, submissionAck);
  }

  /** True for a number under which a return was submitted, or that a submission handed out. */
  isSubmitted(ackNum: unknown): boolean {
    if (ackNum === undefined || ackNum === null || ackNum === '') return false;
    const a = String(ackNum);
    return this.submitted.has(a) || [...this.submitted.values()].includes(a);
  }
}
