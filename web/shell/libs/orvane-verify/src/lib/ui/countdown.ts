// A once-a-second countdown that stops at zero.
export class Countdown {
  seconds = 0;
  private timer: ReturnType<typeof setInterval> | null = null;

  get running(): boolean {
    return this.seconds > 0;
  }

  // "00m: 07s"
  get label(): string {
    return '00m: ' + String(this.seconds).padStart(2, '0') + 's';
  }

  start(seconds: number): void {
    this.stop();
    this.seconds = seconds;
    this.timer = setInterval(() => {
      this.seconds = Math.max(0, this.seconds - 1);
      if (this.seconds === 0) this.stop();
    }, 1000);
  }

  stop(): void {
    if (this.timer) clearInterval(this.timer);
    this.timer = null;
    if (this.seconds < 0) this.seconds = 0;
  }
}
